/*
 * Keeps at most one preview object alive: Show replaces it, FitInto lays it into the frame's
 * present rectangle, and Destroy removes it.
 */
#include "fight_ui/level_preview.h"

#include "battlefield/map.h"
#include "battlefield/mini_map.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"

void LevelPreview::Show(const engine::TemplateRef& original, int level) {
  // The old preview goes before the checks, so a call that fails them leaves none on screen.
  Destroy();
  const Map* chapter = Map::instance;
  if (original.empty() || !chapter) return;
  engine::Object* made = engine::Templates::Instantiate(original.path, nullptr);
  MiniMap* preview = made ? made->GetComponent<MiniMap>() : nullptr;
  if (!preview) {
    engine::log::Error("the level preview cannot be made: {}", engine::Templates::LastError());
    // The template made an object without a MiniMap; it would stay in the scene with nothing
    // holding it.
    if (made) engine::Object::Destroy(made);
    return;
  }
  // Stored before the start, so that Destroy can find it on failure.
  miniMap_ = engine::Ref<MiniMap>(preview);
  if (!preview->StartMiniMap(level, *chapter)) Destroy();
}

void LevelPreview::FitInto(const engine::Ref<engine::RectTransform>& frame) {
  MiniMap* preview = miniMap_.TryGet();
  if (!preview || !frame) return;
  const engine::UiRect rect = frame->WorldRect();
  preview->ShowIn({rect.min.x, rect.min.y, rect.size.x, rect.size.y}, glm::vec2(engine::Screen::size()));
}

MiniMap* LevelPreview::shown() const { return miniMap_.TryGet(); }

void LevelPreview::Destroy() {
  if (MiniMap* old = miniMap_.TryGet()) engine::Object::Destroy(&old->object());
  miniMap_.Reset();
}
