/*
 * Builds a catalogue of atlases and sprites from the JSON indexes on the first call that needs it,
 * and brings an atlas's picture to the card when it is loaded explicitly or first drawn. Sprites
 * hold a plain pointer to their atlas, and asking one for its texture stamps that atlas with the
 * current use mark. Those marks decide what a requested release frees once a later frame has
 * ended. Pictures may be read on worker threads, but the texture is created inside the call that
 * loads the atlas. The catalogue, the mark and the pending releases are process-wide statics.
 */
#include "platform/render/sprite.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <future>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/render/atlas_picture.h"
#include "platform/render/gpu.h"
#include "platform/scene/templates.h"

namespace engine {

namespace {

// The mark that uses of atlases note now (see Sprites::NewUseMark).
uint64_t& CurrentUseMark() {
  // Counting starts at 1, so no drawing is ever stamped with the 0 that an unused atlas carries.
  static uint64_t mark = 1;
  return mark;
}

struct PendingRelease {
  uint64_t mark = 0;
  // The mark current when the release was asked for; a frame under a later mark must end first.
  uint64_t askedUnder = 0;
};

std::vector<PendingRelease>& PendingReleases() {
  static std::vector<PendingRelease> pending;
  return pending;
}

}  // namespace

// One atlas of an index together with the state of its picture. The texture is empty at first,
// size-only after a load without a card or a failed read, and the real picture once decoded is
// set.
struct SpriteAtlas {
  std::string name;
  std::string image;
  glm::ivec2 size{1};
  Texture texture;
  // True once the picture is on the card; headless runs keep a size-only texture.
  bool decoded = false;
  // Keeps Ensure from reading a broken file again on every draw, and ReadAhead from starting on
  // it; a direct Load still tries.
  bool failed = false;
  // The use mark of the last drawing that needed the picture; 0 before any.
  uint64_t lastUse = 0;
  // The picture being read ahead of its upload, if it is.
  std::future<AtlasPicture> reading;

  const Texture& Ensure() {
    // Stamped on every call, even when the texture is already there, because BeginFrame judges by
    // this value whether the atlas is still in use.
    lastUse = CurrentUseMark();
    // The second condition replaces a size-only texture that was made before the card was ready.
    if (!texture || (!decoded && !failed && gpu::Ready())) Load();
    return texture;
  }

  // Starts reading the picture on a worker thread, when the format allows it and nothing has. A
  // thread that cannot be started leaves the picture to be read at its load.
  void ReadAhead() {
    if (decoded || failed || reading.valid() || !gpu::Ready()) return;
    std::filesystem::path path = Paths::Data() / "sprites" / image;
    if (!ReadsOnAnyThread(path)) return;
    try {
      // The async policy asks for a real thread, not a call deferred until get(). The lambda owns
      // its path, so the worker touches nothing of the atlas.
      reading = std::async(std::launch::async, [path = std::move(path)] { return ReadAtlasPicture(path); });
    } catch (const std::system_error& error) {
      log::Warning("sprites/{}: the picture is not read ahead: {}", image, error.what());
    }
  }

  // What was read ahead, or else the picture read now: a read ahead that failed (or threw) is
  // tried again here, as if nothing had been read.
  AtlasPicture TakePicture() {
    const std::filesystem::path path = Paths::Data() / "sprites" / image;
    if (reading.valid()) {
      try {
        // get() empties the future, so a load that follows an unload reads the file afresh.
        AtlasPicture picture = reading.get();
        if (picture.ok()) return picture;
      } catch (const std::exception& error) {
        log::Warning("sprites/{}: reading ahead failed: {}", image, error.what());
      }
    }
    return ReadAtlasPicture(path);
  }

  // Without a card this succeeds but leaves decoded false, so a later call can still upload the
  // picture. The mipmaps choice counts only in the call that uploads.
  bool Load(bool mipmaps = true) {
    if (decoded) return true;
    if (!gpu::Ready()) {
      if (!texture) texture = Texture::SizeOnly(size.x, size.y);
      return true;
    }
    AtlasPicture picture = TakePicture();
    if (!picture.ok()) {
      log::Error("sprites/{}: the atlas picture cannot be read: {}", image, picture.error);
      failed = true;
      if (!texture) texture = Texture::SizeOnly(size.x, size.y);
      return false;
    }
    // A mismatch is only warned about. Sprite coordinates are divided by the size in the index, so
    // a 1024x1024 picture under an index that says 2048x2048 still shows the right parts at half
    // the detail.
    if (picture.width != size.x || picture.height != size.y)
      log::Warning("sprites/{}: the index says {}x{}, the picture is {}x{}", image, size.x, size.y,
                   picture.width, picture.height);
    texture = Texture::Create(picture.width, picture.height, picture.pixels,
                              mipmaps ? TextureFilter::Mipmapped : TextureFilter::Linear);
    decoded = true;
    log::Debug("atlas {} loaded ({}x{})", name, picture.width, picture.height);
    return true;
  }
};

// The friend through which the index code in the unnamed namespace sets a sprite's private fields.
struct SpriteIndexReader {
  static void Attach(Sprite& sprite, const SpriteAtlas& atlas) {
    sprite.atlas_ = &atlas;
    sprite.textureSize_ = atlas.size;
  }
};

namespace {

struct Catalogue {
  bool read = false;
  // Held by pointer because sprites keep the atlas's address, which must stay the same when
  // ownership moves into the map.
  std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> atlases;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  // Names asked for by code that no index lists.
  std::set<std::string, std::less<>> missing;
  // AtlasesUsedBy's answers by the XML text asked about: every change of scene asks about both
  // scenes several times, and each answer reads every template the scene reaches.
  std::map<std::string, std::vector<std::string>, std::less<>> usedBy;
};

Catalogue& TheCatalogue();

void ReadIndex(Catalogue& catalogue, const std::filesystem::path& file) {
  const std::string relative = "sprites/" + file.filename().string();
  const std::optional<std::string> text = Paths::ReadData(relative);
  if (!text) return;
  nlohmann::json index;
  try {
    index = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& error) {
    log::Error("{}: not a sprite index: {}", relative, error.what());
    return;
  }
  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name = file.stem().string();
  // at() throws for an absent key, so the image, the size, the sprites and each rect are required,
  // while pivot, ppu and border fall back to defaults.
  try {
    atlas->image = index.at("image").get<std::string>();
    atlas->size = {index.at("size").at(0).get<int>(), index.at("size").at(1).get<int>()};
    for (const auto& [name, entry] : index.at("sprites").items()) {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = name;
      const auto& rect = entry.at("rect");
      sprite->rect = {rect.at(0).get<int>(), rect.at(1).get<int>(), rect.at(2).get<int>(),
                      rect.at(3).get<int>()};
      if (entry.contains("pivot"))
        sprite->pivot = {entry["pivot"].at(0).get<float>(), entry["pivot"].at(1).get<float>()};
      sprite->pixelsPerUnit = entry.value("ppu", 100.0f);
      if (entry.contains("border")) {
        const auto& border = entry["border"];
        sprite->border = {border.at(0).get<float>(), border.at(1).get<float>(), border.at(2).get<float>(),
                          border.at(3).get<float>()};
      }
      SpriteIndexReader::Attach(*sprite, *atlas);
      // emplace leaves an existing entry alone, so the first index in file name order keeps a name
      // that is listed twice.
      if (!catalogue.sprites.emplace(name, std::move(sprite)).second)
        log::Error("{}: the sprite {} is listed by another atlas too", relative, name);
    }
  } catch (const nlohmann::json::exception& error) {
    log::Error("{}: malformed sprite index: {}", relative, error.what());
    return;
  }
  catalogue.atlases.emplace(atlas->name, std::move(atlas));
}

Catalogue& TheCatalogue() {
  static Catalogue catalogue;
  if (!catalogue.read) {
    // Set before the reading, so a missing folder or a bad index is not tried again on every call;
    // Reset clears it.
    catalogue.read = true;
    const std::filesystem::path folder = Paths::Data() / "sprites";
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code passed, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the winner among duplicate names predictable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) ReadIndex(catalogue, file);
  }
  return catalogue;
}

// Attribute values that may name sprites: whole values and the items of ";" lists.
void CollectNames(const pugi::xml_node& node, std::set<std::string>& names,
                  std::set<std::string>& templates) {
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    std::string_view value = attribute.as_string();
    // The template path is queued whole here, and the splitting below also adds it to the names.
    if (std::string_view(attribute.name()) == "template") templates.emplace(value);
    while (!value.empty()) {
      const size_t end = value.find(';');
      // For "a; b" the items are "a" and "b". Without a separator, find gives npos and substr
      // takes all that is left.
      std::string_view item = value.substr(0, end);
      while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
      while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
      if (!item.empty()) names.emplace(item);
      if (end == std::string_view::npos) break;
      value.remove_prefix(end + 1);
    }
  }
  for (const pugi::xml_node& child : node.children()) CollectNames(child, names, templates);
}

}  // namespace

Texture Sprite::texture() const {
  // The sprite sees its atlas as const, but ReadIndex creates the object non-const, so casting
  // that away to stamp and load it is well defined.
  if (atlas_) return const_cast<SpriteAtlas*>(atlas_)->Ensure();
  return texture_;
}

glm::vec4 Sprite::uv() const {
  // The index's size is used, so no picture has to be loaded for this. In a 1024x512 atlas the
  // rect {256, 128, 128, 64} gives u from 0.25 to 0.375 and v from 0.25 to 0.375.
  const glm::vec2 size = atlas_ ? glm::vec2(atlas_->size) : glm::vec2(textureSize_);
  return {static_cast<float>(rect.x) / size.x, static_cast<float>(rect.y) / size.y,
          static_cast<float>(rect.x + rect.z) / size.x, static_cast<float>(rect.y + rect.w) / size.y};
}

std::string_view Sprite::atlas() const {
  return atlas_ ? std::string_view(atlas_->name) : std::string_view();
}

SpriteRef SpriteRef::Named(std::string_view name) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.sprites.find(std::string(name));
  if (found == catalogue.sprites.end()) {
    // Unlike Find, a failed lookup is remembered for MissingNames; an empty name means no sprite
    // and is not recorded.
    if (!name.empty()) catalogue.missing.emplace(name);
    return {};
  }
  return SpriteRef(found->second);
}

const Sprite* Sprites::Find(std::string_view name) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.sprites.find(std::string(name));
  return found == catalogue.sprites.end() ? nullptr : found->second.get();
}

std::vector<std::string> Sprites::MissingNames() {
  const auto& missing = TheCatalogue().missing;
  return {missing.begin(), missing.end()};
}

std::vector<std::string> Sprites::Names() {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : TheCatalogue().sprites) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

SpriteRef Sprites::Create(Texture texture, glm::ivec4 rect, glm::vec2 pivot, float pixelsPerUnit,
                          std::string name, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->border = border;
  // Read before the texture is moved from below, and kept at 1 or more so that uv() does not
  // divide by zero.
  sprite->textureSize_ = glm::max(texture.size(), glm::ivec2(1));
  sprite->texture_ = std::move(texture);
  return SpriteRef(std::move(sprite));
}

bool Sprites::LoadAtlas(std::string_view atlas, bool mipmaps) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.atlases.find(atlas);
  if (found == catalogue.atlases.end()) return false;
  return found->second->Load(mipmaps);
}

bool Sprites::LoadAtlases(std::span<const AtlasLoad> loads) {
  Catalogue& catalogue = TheCatalogue();
  std::vector<SpriteAtlas*> atlases;
  bool all = true;
  for (const AtlasLoad& load : loads) {
    const auto found = catalogue.atlases.find(load.atlas);
    // An unknown atlas keeps a null place, so that atlases[i] still matches loads[i].
    atlases.push_back(found == catalogue.atlases.end() ? nullptr : found->second.get());
    all = all && atlases.back();
  }
  // A few pictures are read ahead of the one uploaded, each held decoded until its upload.
  const size_t ahead = ReadersAhead();
  // With three readers, step 0 starts pictures 0, 1 and 2, and step 1 adds only picture 3, since
  // ReadAhead passes over those already begun. Load then waits for its own picture if the worker
  // is still busy.
  for (size_t i = 0; i < atlases.size(); ++i) {
    for (size_t next = i; next < std::min(atlases.size(), i + ahead); ++next)
      if (atlases[next]) atlases[next]->ReadAhead();
    // Load stands to the left of && so that one failure does not skip the atlases after it.
    if (atlases[i]) all = atlases[i]->Load(loads[i].mipmaps) && all;
  }
  return all;
}

void Sprites::ReadAhead(std::string_view atlas) {
  Catalogue& catalogue = TheCatalogue();
  if (const auto found = catalogue.atlases.find(atlas); found != catalogue.atlases.end())
    found->second->ReadAhead();
}

size_t Sprites::ReadersAhead() {
  // One thread is the main one's, uploading; the software renderer wants some of the others.
  constexpr unsigned kMostReaders = 3;
  // hardware_concurrency may report 0, which still gives one reader; 4 threads give 2, and 6 or
  // more give 3.
  return std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostReaders);
}

bool Sprites::IsReadingAhead(std::string_view atlas) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.atlases.find(atlas);
  // The future stays valid after the worker has finished, until TakePicture or UnloadAtlas empties
  // it.
  return found != catalogue.atlases.end() && found->second->reading.valid();
}

bool Sprites::IsAtlasLoaded(std::string_view atlas) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.atlases.find(atlas);
  // Without a card a size-only texture counts as loaded; with one, only an uploaded picture does.
  return found != catalogue.atlases.end() &&
         (found->second->decoded || (!gpu::Ready() && found->second->texture));
}

void Sprites::UnloadAtlas(std::string_view atlas) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.atlases.find(atlas);
  if (found == catalogue.atlases.end()) return;
  // A picture read ahead for a load that never came is not held either (its reader is waited for).
  found->second->reading = {};
  if (!found->second->decoded) return;
  // An empty texture is what makes the next Ensure load the picture again.
  found->second->texture = Texture();
  found->second->decoded = false;
  log::Debug("atlas {} unloaded", found->second->name);
}

std::vector<std::string> Sprites::Atlases() {
  std::vector<std::string> names;
  for (const auto& [name, atlas] : TheCatalogue().atlases) names.push_back(name);
  return names;
}

size_t Sprites::UploadedAtlasBytes() {
  size_t bytes = 0;
  for (const auto& [name, atlas] : TheCatalogue().atlases)
    if (atlas->decoded) bytes += atlas->texture.Bytes();
  return bytes;
}

std::vector<std::string> Sprites::AtlasesUsedBy(std::string_view xml) {
  auto& answers = TheCatalogue().usedBy;
  // Answers are kept under the whole XML text until Reset, so a template file changed in the
  // meantime does not alter a known answer.
  if (const auto known = answers.find(xml); known != answers.end()) return known->second;
  std::set<std::string> names;
  std::set<std::string> pending;
  std::set<std::string> visited;
  pugi::xml_document document;
  if (document.load_buffer(xml.data(), xml.size())) CollectNames(document, names, pending);
  // Templates are named by "template" attributes and by fields holding a template's path; every
  // one reached is read once.
  do {
    while (!pending.empty()) {
      const std::string path = *pending.begin();
      pending.erase(pending.begin());
      // Templates that copy themselves or each other would keep this loop going without the
      // visited set.
      if (!visited.insert(path).second) continue;
      const std::optional<std::string> text = Paths::ReadData("templates/" + path + ".xml");
      pugi::xml_document copied;
      if (text && copied.load_buffer(text->data(), text->size())) CollectNames(copied, names, pending);
    }
    // A gathered name may itself be a template's path. Those not yet read are queued for another
    // round, because their contents can bring in more names; the search ends when a round queues
    // nothing.
    for (const std::string& name : names)
      if (!visited.count(name) && Templates::Exists(name)) pending.insert(name);
  } while (!pending.empty());
  std::set<std::string> atlases;
  // Names were gathered from every attribute, so those that are not sprites drop out here.
  for (const std::string& name : names)
    if (const Sprite* sprite = Find(name)) atlases.emplace(sprite->atlas());
  return answers.emplace(std::string(xml), std::vector<std::string>(atlases.begin(), atlases.end()))
      .first->second;
}

uint64_t Sprites::NewUseMark() { return ++CurrentUseMark(); }

void Sprites::ReleaseAfterNextFrame(uint64_t mark) { PendingReleases().push_back({mark, CurrentUseMark()}); }

bool Sprites::AwaitsRelease(std::string_view atlas) {
  Catalogue& catalogue = TheCatalogue();
  const auto found = catalogue.atlases.find(atlas);
  if (found == catalogue.atlases.end() || !found->second->decoded) return false;
  // Drawing the atlas again under a newer mark changes this value, and the atlas then no longer
  // waits for that release.
  const uint64_t lastUse = found->second->lastUse;
  return std::any_of(PendingReleases().begin(), PendingReleases().end(),
                     [lastUse](const PendingRelease& entry) { return entry.mark == lastUse; });
}

void Sprites::BeginFrame() {
  // A frame has been drawn under the current mark once the next one begins.
  const uint64_t drawn = CurrentUseMark();
  std::vector<PendingRelease>& pending = PendingReleases();
  for (auto entry = pending.begin(); entry != pending.end();) {
    // If a bake draws under mark 5 and asks for its release, askedUnder is 5. The next BeginFrame
    // sees drawn = 5, keeps the entry and opens mark 6. The one after sees drawn = 6 and frees the
    // atlases still stamped 5; those drawn in the frame between carry 6 and stay.
    if (entry->askedUnder >= drawn) {
      ++entry;
      continue;
    }
    for (const auto& [name, atlas] : TheCatalogue().atlases)
      if (atlas->lastUse == entry->mark) UnloadAtlas(name);
    entry = pending.erase(entry);
  }
  // Opened after the releases are settled, so the coming frame's drawing is told apart from
  // everything before it.
  NewUseMark();
}

void Sprites::Reset() {
  Catalogue& catalogue = TheCatalogue();
  catalogue.atlases.clear();
  catalogue.sprites.clear();
  catalogue.missing.clear();
  catalogue.usedBy.clear();
  // Makes the next use of the catalogue read the folder again. The use mark is left alone and
  // keeps rising.
  catalogue.read = false;
  PendingReleases().clear();
}

bool FieldCodec<SpriteRef>::Parse(std::string_view text, SpriteRef& value, LoadContext& context) {
  if (text.empty()) {
    value = {};
    return true;
  }
  // An unknown name leaves the value empty, not at its former sprite, and also enters the list of
  // missing names.
  value = SpriteRef::Named(text);
  if (!value) {
    context.Fail("no sprite named '" + std::string(text) + "'");
    return false;
  }
  return true;
}

}  // namespace engine
