/*
 * Offers a fight left in the middle: Open fills the window from the saved text, and the two
 * buttons either take that fight up or drop it for a fresh entry. Parsing sets levelNum, which the
 * map preview and OnContinue both use, so ConstructUncompleteLevel has to succeed before either of
 * them. Closing leads to Disabled, which removes the preview and brings back the minimaps hidden
 * at the start.
 */
#include "fight_ui/continue_window.h"

#include <array>
#include <charconv>

#include "battlefield/map.h"
#include "battlefield/mini_map.h"
#include "battlefield/uncomplete_level.h"
#include "core/prefs_m.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"
#include "platform/text/localization.h"

ENGINE_REGISTER(ContinueWindow);

namespace {

// The mode names and pictures by the number of `FightMode`, for the modes a stored fight can have.
constexpr std::array<const char*, 4> kModeTerms = {"Обычный", "Побег", "Туман", "Выживание"};
constexpr std::array<const char*, 4> kModeIcons = {"icon/mode/normal", "icon/mode/escape", "icon/mode/night",
                                                   "icon/mode/survival"};

// The whole text must be one number that fits an int: "12" gives 12, while "12a", "+5" and an
// empty text give nothing.
std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace

bool ContinueWindow::Open() {
  auto* window = engine::World::FindComponent<ContinueWindow>(true);
  if (!window) return false;
  window->object().SetActive(true);
  if (window->SetStartParams()) return true;
  window->object().SetActive(false);
  return false;
}

bool ContinueWindow::SetStartParams() {
  engine::log::Debug("ContiniueW SetStart");
  if (!ConstructUncompleteLevel()) {
    // A text that tells nothing cannot be taken up: it is dropped so that the map's entries work.
    engine::log::Error("the stored fight \"{}\" is not one; dropped", PrefsM::UncompleteStr);
    PrefsM::ClearUncompleteSector();
    return false;
  }
  SetFade();
  // The others are gathered before ViewMap makes this window's own preview, so the new preview
  // cannot get into the list.
  HideOtherMinimaps(true);
  ViewMap();
  return true;
}

void ContinueWindow::SetFade() {
  if (isFadeEnabled) return;
  SetFadeAlpha(kFadeAlpha);
}

void ContinueWindow::HideOtherMinimaps(bool isHide) {
  if (isHide) {
    aOtherMinimaps.clear();
    for (MiniMap* other : engine::World::FindComponents<MiniMap>())
      if (other != miniMap.shown()) aOtherMinimaps.emplace_back(other);
  }
  // Showing walks the list made while hiding, so minimaps added since then are left alone.
  for (const auto& other : aOtherMinimaps)
    if (other) other->object().SetActive(!isHide);
}

// Once the text splits into sections, only the level can fail it: it must be a number from 1 up. A
// mode outside 0 to 3 leaves the mode's name and picture as they were, and the fight is still
// offered.
bool ContinueWindow::ConstructUncompleteLevel() {
  const auto sections = UncompleteLevel::Sections(PrefsM::UncompleteStr);
  if (!sections) return false;
  const auto level = ToInt((*sections)[UncompleteLevel::kLevel]);
  if (!level || *level < 1) return false;
  levelNum = *level;
  if (sectorNumTxt) sectorNumTxt->SetText((*sections)[UncompleteLevel::kLevel]);
  if (waveTxt)
    waveTxt->SetText(engine::Localization::LabelValue(engine::Localization::Get("Волна"),
                                                      (*sections)[UncompleteLevel::kWave]));
  const auto mode = ToInt((*sections)[UncompleteLevel::kMode]);
  if (mode && *mode >= 0 && *mode < static_cast<int>(kModeTerms.size())) {
    const auto index = static_cast<size_t>(*mode);
    if (modeTxt)
      modeTxt->SetText(engine::Localization::LabelValue(engine::Localization::Get("Режим"),
                                                        engine::Localization::Get(kModeTerms[index])));
    if (modeIco) modeIco->sprite = engine::SpriteRef::Named(kModeIcons[index]);
  }
  return true;
}

void ContinueWindow::ViewMap() { miniMap.Show(miniMapOriginal, levelNum); }

void ContinueWindow::DestroyPreview() { miniMap.Destroy(); }

void ContinueWindow::LateFrame() { miniMap.FitInto(TVPoint); }

void ContinueWindow::Disabled() {
  SmallWindowsClass::Disabled();
  DestroyPreview();
  HideOtherMinimaps(false);
}

void ContinueWindow::OnContinue() {
  if (!UncompleteLevel::SetFightMode()) {
    PrefsM::ClearUncompleteSector();
    object().SetActive(false);
    return;
  }
  // Raised before ConfirmInFight, so that the entry it starts already finds the flag set.
  UncompleteLevel::IsConstruct = true;
  object().SetActive(false);
  GSector::ConfirmInFight(levelNum);
}

void ContinueWindow::OnNewLevel() {
  // Cleared first, because the map opens this window instead of entering a level while a fight is
  // stored. The level entered is the selected sector's, not levelNum; with no sector selected the
  // window just closes.
  PrefsM::ClearUncompleteSector();
  object().SetActive(false);
  if (GSector* sector = GlobalManager::currSelectedSector.TryGet()) sector->InFigth();
}
