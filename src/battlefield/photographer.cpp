#include "battlefield/photographer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battlefield/map.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_mask.h"
#include "platform/scene/world.h"

ENGINE_REGISTER(Photographer);

namespace {

// Whether the shot draws the renderer's picture at its own size or larger, so that the smaller
// mipmap levels of its atlas would go unused.
bool DrawnUnshrunk(const engine::SpriteRenderer& renderer) {
  const glm::vec3 scale = glm::abs(renderer.transform().lossyScale());
  const float pixelsPerPicturePixel = Photographer::kPixelsPerUnit / renderer.sprite->pixelsPerUnit;
  return std::min(scale.x, scale.y) * pixelsPerPicturePixel >= 1.0f;
}

// The atlases that only the shot draws, and only at their own size (the ground's pieces at 100
// pixels a unit), are loaded without mipmaps: a quarter smaller and faster to upload, and freed
// after the shot. An atlas that any other renderer uses, shown or not, or that the shot draws
// shrunk (a relief piece at half size), keeps its mipmaps. All that the shot draws are loaded
// together before it, so that their pictures are read side by side.
void LoadShotAtlases(engine::LayerMask shot) {
  std::set<std::string, std::less<>> drawn;
  std::set<std::string, std::less<>> unshrunk;
  std::set<std::string, std::less<>> elsewhere;
  for (const engine::SpriteRenderer* renderer :
       engine::World::FindComponents<engine::SpriteRenderer>(/*includeInactive=*/true)) {
    if (!renderer->sprite || renderer->sprite->atlas().empty()) continue;
    const bool drawnByShot = renderer->enabled() && renderer->object().activeInHierarchy() &&
                             shot.Contains(renderer->object().layer());
    if (drawnByShot) drawn.emplace(renderer->sprite->atlas());
    (drawnByShot && DrawnUnshrunk(*renderer) ? unshrunk : elsewhere).emplace(renderer->sprite->atlas());
  }
  std::vector<engine::Sprites::AtlasLoad> loads;
  for (const std::string& atlas : drawn)
    if (!engine::Sprites::IsAtlasLoaded(atlas))
      loads.push_back({atlas, /*mipmaps=*/!unshrunk.contains(atlas) || elsewhere.contains(atlas)});
  engine::Sprites::LoadAtlases(loads);
}

// Masks need a stencil buffer; the ground's pieces use none, and its 4 bytes a pixel are spared.
bool ShotUsesMasks(engine::LayerMask shot) {
  for (const engine::SpriteMask* mask : engine::World::FindComponents<engine::SpriteMask>())
    if (mask->enabled() && shot.Contains(mask->object().layer())) return true;
  return false;
}

}  // namespace

void Photographer::TakeShot(Map& shotMap) {
  map = &shotMap;
  if (!SelfCamera || !BackgroundDisplayer) {
    engine::log::Error("the photographer has no camera or no tile template: the map stays live");
    return;
  }
  // The baked area is centred on the world origin, like the map.
  constexpr float kEdge = 0.5f;
  const float halfWidth = Map::iMapToStage(static_cast<float>(Map::WIDTH), -1, Map::ST).x + kEdge;
  const float halfHeight = Map::iMapToStage(-1, -1, Map::ST).y + kEdge;
  const int columns = static_cast<int>(std::ceil(2 * halfWidth / kTileSize));
  const int rows = static_cast<int>(std::ceil(2 * halfHeight / kTileSize));
  engine::log::Debug("phWidth {}, phHeight {}", columns, rows);
  stock.clear();
  engine::Camera& camera = *SelfCamera;
  camera.cullingMask = Layer1;
  // The pieces' atlases are needed by the shot alone; after it the fight draws the tiles.
  const uint64_t shotMark = engine::Sprites::NewUseMark();
  LoadShotAtlases(camera.cullingMask);
  const auto stencil = ShotUsesMasks(camera.cullingMask) ? engine::RenderTexture::Stencil::With
                                                         : engine::RenderTexture::Stencil::Without;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rows; ++j) {
      // The last column and row are rounded up to whole units: rounded to the nearest they would
      // cut up to half a unit off the map's right and bottom edges, where the border slabs hang.
      const float tileWidth =
          std::min(std::ceil(2 * halfWidth - kTileSize * static_cast<float>(i)), kTileSize);
      const float tileHeight =
          std::min(std::ceil(2 * halfHeight - kTileSize * static_cast<float>(j)), kTileSize);
      const int pixelWidth = engine::Round(tileWidth * kPixelsPerUnit);
      const int pixelHeight = engine::Round(tileHeight * kPixelsPerUnit);
      const float centreX = kTileSize * static_cast<float>(i) - halfWidth + tileWidth / 2;
      const float centreY = halfHeight - kTileSize * static_cast<float>(j) - tileHeight / 2;
      camera.transform().SetPosition({centreX, centreY, kCameraDepth});
      camera.orthographicSize = tileHeight / 2 + kMarginPixels / kPixelsPerUnit;
      auto target = engine::RenderTexture::Create(pixelWidth + 2 * kMarginPixels,
                                                  pixelHeight + 2 * kMarginPixels, stencil);
      camera.SetTargetTexture(target);
      camera.Render();
      camera.SetTargetTexture(nullptr);
      const engine::Texture picture = target->TakeTexture();
      const engine::SpriteRef sprite =
          engine::Sprites::Create(picture, {kMarginPixels, kMarginPixels, pixelWidth, pixelHeight},
                                  {0.5f, 0.5f}, kPixelsPerUnit, "PhotoBackgroundTexture");
      engine::Object* tile = engine::Object::Clone(BackgroundDisplayer->object(), &shotMap.object());
      tile->SetName("screenMap");
      tile->SetActive(true);
      tile->transform().SetLocalPosition({centreX, centreY, kTileDepth});
      tile->transform().SetLocalScale({1, 1, 1});
      auto* renderer = tile->GetComponent<engine::SpriteRenderer>();
      renderer->sprite = sprite;
      renderer->SetEnabled(false);
      stock.push_back(renderer);
      camera.SetEnabled(false);
    }
  engine::Sprites::NewUseMark();
  engine::Sprites::ReleaseAfterNextFrame(shotMark);
  viewPhoto();
}

void Photographer::viewPhoto() {
  for (engine::SpriteRenderer* tile : stock) tile->SetEnabled(true);
}
