#include "fight_ui/dialog_window.h"

#include <algorithm>
#include <array>

#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "platform/base/log.h"
#include "platform/text/localization.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

ENGINE_REGISTER(DialogWindow);

namespace {

// By speaker: the six heroes, then the enemy's commander.
constexpr std::array<std::string_view, DialogWindow::kSpeakers> kSpeakerTerms = {
    "HeroNamePemrath",     "HeroNameDornHelsk", "HeroNameVelKorra", "HeroNameFennick",
    "HeroNameTorBrannick", "HeroNameUlmSarrow", "VillainNameGrost"};

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

std::string DialogWindow::SpeakerName(DialogHeroType hero) {
  const auto index = static_cast<size_t>(hero);
  return index < kSpeakerTerms.size() ? engine::Localization::Get(kSpeakerTerms[index]) : std::string();
}

void DialogWindow::SetParams(const std::string& text, DialogHeroType heroType, Type type,
                             bool isTapToContinue) {
  engine::log::Debug("DialogW SetParams");
  const bool story = type == Type::Cutscene;
  SetShown(CutsceneVariant, story);
  SetShown(TutorVariant, !story);
  engine::Text* body = story ? txt.TryGet() : txtTutor.TryGet();
  engine::Text* name = story ? nameTxt.TryGet() : nameTxtTutor.TryGet();
  engine::Image* portrait = story ? icoImg.TryGet() : icoImgTutor.TryGet();
  if (body) body->SetText(text);
  SetShown(story ? tapToContinue : tapToContinueTutor, isTapToContinue);
  IsTapClose = isTapToContinue;
  // A bubble that cannot be tapped away lets taps through to what lies under it.
  if (auto* catcher = GetComponent<engine::Image>()) catcher->raycastTarget = isTapToContinue;
  const auto speaker = static_cast<size_t>(heroType);
  if (portrait && speaker < icoSprites.size()) portrait->sprite = icoSprites[speaker];
  if (name) name->SetText(SpeakerName(heroType));
}

engine::UiRect DialogWindow::SeenRect() const {
  const engine::Ref<engine::Object>& shown =
      CutsceneVariant && CutsceneVariant->activeSelf() ? CutsceneVariant : TutorVariant;
  const engine::Object* layout = shown ? shown.get() : &object();
  const auto* rect = layout->GetComponent<engine::RectTransform>();
  if (!rect) return {};
  engine::UiRect seen = rect->WorldRect();
  for (const auto* part : layout->GetComponentsInChildren<engine::RectTransform>()) {
    const engine::UiRect more = part->WorldRect();
    const glm::vec2 low = glm::min(seen.min, more.min);
    seen = {low, glm::max(seen.max(), more.max()) - low};
  }
  return seen;
}

void DialogWindow::PlaceAt(glm::vec2 shareOfParent) {
  auto* rect = GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
  if (!rect || !parent) return;
  // A canvas shown in this frame has not been laid out yet.
  if (engine::Canvas* canvas = rect->canvas()) canvas->rootCanvas()->UpdateLayout();
  // The shown layout's size decides how far from the edges the centre must stay.
  glm::vec2 size = rect->size();
  const engine::Ref<engine::Object>& shown =
      CutsceneVariant && CutsceneVariant->activeSelf() ? CutsceneVariant : TutorVariant;
  if (shown)
    if (auto* layout = shown->GetComponent<engine::RectTransform>()) size = layout->size();
  const glm::vec2 room = parent->rect().size;
  // The speaker's name stands out over the top edge: room is kept for it above, and the lower edge
  // may come down to the parent's.
  constexpr float kNameRoom = 40;
  const glm::vec2 below = size / 2.0f;
  const glm::vec2 above = below + glm::vec2(0, kNameRoom);
  glm::vec2 share = shareOfParent;
  for (int axis = 0; axis < 2; ++axis) {
    if (room[axis] <= 0) continue;
    const float low = std::min(0.5f, below[axis] / room[axis]);
    const float high = std::max(low, 1 - above[axis] / room[axis]);
    share[axis] = std::clamp(share[axis], low, high);
  }
  rect->SetAnchors(share, share);
  rect->SetPivot({0.5f, 0.5f});
  // The shown layout takes the tap, and no more: a rectangle grown by the name's room below as well
  // as above would reach under the screen's edge when the bubble stands on it.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition({0, 0});
}

void DialogWindow::Close() {
  if (!IsTapClose) return;
  object().SetActive(false);
  // Each test reads the step again: an earlier one may have moved it on.
  if (TutorManager::isActive) {
    const int level = GlobalVars::CurrLevel;
    const auto at = [level](int lessonLevel, int step) {
      return level == lessonLevel && TutorManager::stepNum == step;
    };
    if (at(1, 777) || at(1, -2) || at(1, -1)) TutorManager::OnDialogTap();
    if (at(1, 9)) {
      TutorManager::HideAll();
      TutorManager::UnPause();
      TutorManager::ShowHideZoom(true);
    }
    if (TutorManager::isFlyLevel) {
      TutorManager::HideAll();
      TutorManager::isFlyLevel = false;
      TutorManager::isActive = false;
    }
    if (at(238, 3)) {
      TutorManager::HideAll();
      TutorManager::UnPause();
      TutorManager::isActive = false;
    }
  }
  if (TutorManager::isCutscene) TutorManager::NextPhrase();
}
