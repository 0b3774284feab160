#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"
#include "platform/scene/registry.h"

namespace engine {

struct SpriteAtlas;

// A rectangle of a texture shown as a picture in the world: its size in world units is its size in
// pixels over its pixels per unit, and its pivot (normalised, from the bottom left of the rectangle)
// is the point that sits at the renderer's position.
class Sprite {
 public:
  std::string name;
  // Pixels of the texture, from its top left: x, y, width, height.
  glm::ivec4 rect{0};
  glm::vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  // Nine-slice border in pixels: left, bottom, right, top.
  glm::vec4 border{0.0f};

  // The texture, loading the sprite's atlas on first use (in headless runs: the size alone).
  Texture texture() const;
  // Texture coordinates: u and v of the top-left corner, then of the bottom-right one.
  glm::vec4 uv() const;
  // Size in world units.
  glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
  // The world offset of the rectangle's bottom-left corner from the pivot, unscaled.
  glm::vec2 origin() const { return -pivot * size(); }
  // The atlas the sprite belongs to, empty for sprites made at run time.
  std::string_view atlas() const;

 private:
  friend class Sprites;
  friend struct SpriteAtlas;
  friend struct SpriteIndexReader;
  const SpriteAtlas* atlas_ = nullptr;
  Texture texture_;
  glm::ivec2 textureSize_{1};
};

// A counted handle to a sprite, named in scene data by its sprite name: an unknown name is a load
// error, an empty text is no sprite.
class SpriteRef {
 public:
  SpriteRef() = default;
  SpriteRef(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}
  // An atlas sprite by name; empty when there is none.
  static SpriteRef Named(std::string_view name);

  const Sprite* get() const { return sprite_.get(); }
  const Sprite* operator->() const { return sprite_.get(); }
  const Sprite& operator*() const { return *sprite_; }
  explicit operator bool() const { return sprite_ != nullptr; }
  friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.sprite_ == b.sprite_; }

 private:
  std::shared_ptr<const Sprite> sprite_;
};

// The sprites of every atlas index in the data folder's "sprites/" (read once, on first use; the
// pictures load when a scene needs them or when first drawn).
class Sprites {
 public:
  static const Sprite* Find(std::string_view name);
  static std::vector<std::string> Names();
  // The names asked for by name (SpriteRef::Named) that no index lists, sorted.
  static std::vector<std::string> MissingNames();
  // A sprite over a rectangle of a texture made at run time (baked map tiles, render textures).
  static SpriteRef Create(Texture texture, glm::ivec4 rect, glm::vec2 pivot, float pixelsPerUnit,
                          std::string name = {}, glm::vec4 border = glm::vec4(0.0f));

  // Decodes and uploads an atlas now; false when its picture is missing or unreadable. In headless
  // runs nothing is decoded and this succeeds for any listed atlas. Without mipmaps the atlas takes
  // a quarter less and uploads faster, for drawing at its own size only (a bake); one already
  // loaded stays as it is.
  static bool LoadAtlas(std::string_view atlas, bool mipmaps = true);
  // Loads several atlases in the order given, their pictures read a few at a time on other
  // threads while the ones before are uploaded; false when any is missing or unreadable.
  struct AtlasLoad {
    std::string atlas;
    bool mipmaps = true;
  };
  static bool LoadAtlases(std::span<const AtlasLoad> loads);
  // Starts reading an atlas's picture on another thread for a LoadAtlas soon after (a scene's
  // loads spread over frames); nothing in headless runs or for one already loaded.
  static void ReadAhead(std::string_view atlas);
  // How many pictures are read ahead at once.
  static size_t ReadersAhead();
  // Whether the atlas's picture is being read ahead, or has been and waits for its load.
  static bool IsReadingAhead(std::string_view atlas);
  static bool IsAtlasLoaded(std::string_view atlas);
  // Frees an atlas's picture; its sprites stay valid and load it again when next drawn.
  static void UnloadAtlas(std::string_view atlas);
  static std::vector<std::string> Atlases();
  // What the atlases on the card now take there, their smaller mipmap levels included.
  static size_t UploadedAtlasBytes();
  // The atlases that the sprite names found in an XML text (and the templates it copies) use.
  static std::vector<std::string> AtlasesUsedBy(std::string_view xml);

  // Drawing a sprite notes on its atlas the use mark current at that moment; every frame starts
  // a new one. A caller that draws on its own (a bake into textures) opens a mark of its own
  // first, and may then have the atlases that only its drawing needed freed once the next frame
  // has been drawn without them.
  static uint64_t NewUseMark();
  static void ReleaseAfterNextFrame(uint64_t mark);
  // Whether the atlas was last drawn under a mark whose release waits for the next frame.
  static bool AwaitsRelease(std::string_view atlas);
  // Called by the renderer as each frame begins.
  static void BeginFrame();
  // Forgets every index and picture (tests that change the data folder).
  static void Reset();
};

template <>
struct FieldCodec<SpriteRef> {
  static bool Parse(std::string_view text, SpriteRef& value, LoadContext& context);
  static void Copy(const SpriteRef& from, SpriteRef& to, const CloneMap&) { to = from; }
};

}  // namespace engine
