/*
 * Fills the window for one sector from the level's saved results and passes its button presses on
 * to the selected sector. SetParams is the entry: it stores levelNum first, because the locks, the
 * quest-drive marks and the preview read that field instead of taking a level. From then on the
 * preview is fitted to its frame in LateFrame, and it is destroyed when the window is disabled.
 * The buttons act on GlobalManager's selected sector and not on levelNum, so the two need to name
 * the same level.
 */
#include "global_map/gsector_mode_window.h"

#include <fmt/format.h>

#include "battlefield/map.h"
#include "collections/inola.h"
#include "core/fight_mode.h"
#include "global_map/global_manager.h"
#include "global_map/gsector.h"
#include "global_map/levels_utils.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"

ENGINE_REGISTER(GSectorModeWindow);

namespace {

constexpr int kFullEscape = 10;
constexpr int kFullNight = 100;
// Survival opens once night mode has been won with this much base life.
constexpr int kNightForSurvival = 10;

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->object().SetActive(shown);
}

GSector* Selected() { return GlobalManager::currSelectedSector.TryGet(); }

}  // namespace

int GSectorModeWindow::EscapeGoldStillToWin(int level) {
  // Escape results count in tenths. With 60 gold and a result of 7 this gives (10 - 7) * (60 / 10)
  // = 18. The integer division loses nothing, since the escape gold comes in whole tens.
  return (kFullEscape - LevelsUtils::EscapeResult(level)) *
         (LevelsUtils::GetGoldOnEscapeLevel(level) / kFullEscape);
}

int GSectorModeWindow::NightGoldStillToWin(int level) {
  // Divided as float, because gold below 100 would give 0 per percent in integers. With 40 gold
  // and a result of 75, 0.4 * 25 gives 10; with 10 gold and 97, 0.1 * 3 rounds to 0.
  const float perPercent = static_cast<float>(LevelsUtils::GetGoldOnNightLevel(level)) / kFullNight;
  return engine::Round(perPercent * static_cast<float>(kFullNight - LevelsUtils::NightResult(level)));
}

void GSectorModeWindow::SetParams(int level) {
  engine::log::Debug("GSectorModeW SetParams");
  levelNum = level;
  if (sectorNumTxt) sectorNumTxt->SetText(std::to_string(level));
  LockBtns();
  SetUSB();
  const bool escapeComplete = LevelsUtils::EscapeResult(level) >= kFullEscape;
  SetShown(escapeDone, escapeComplete);
  SetShown(escapeGoldIco, !escapeComplete);
  SetShown(escapeGoldTxt, !escapeComplete);
  if (!escapeComplete && escapeGoldTxt)
    escapeGoldTxt->SetText(fmt::format("+{}", EscapeGoldStillToWin(level)));
  const int night = LevelsUtils::NightResult(level);
  const int nightGold = NightGoldStillToWin(level);
  const bool nightComplete = night >= kFullNight;
  // A nearly full result can leave a share that rounds to no gold; the percentage reached is then
  // shown instead of "+0".
  if (nightComplete || nightGold == 0) {
    SetShown(nightDone, true);
    SetShown(nightGoldIco, false);
    SetShown(nightGoldTxt, false);
    if (nightDone)
      nightDone->SetText(nightComplete ? engine::Localization::Get("mode_done")
                                       : engine::Localization::Percent(night));
  } else {
    SetShown(nightDone, false);
    SetShown(nightGoldIco, true);
    SetShown(nightGoldTxt, true);
    if (nightGoldTxt) nightGoldTxt->SetText(fmt::format("+{}", nightGold));
  }
  if (surviveWaveTxt)
    surviveWaveTxt->SetText(engine::Localization::LabelValue(
        engine::Localization::Get("Волн"), std::to_string(LevelsUtils::SurviveResult(level))));
  ViewMap();
}

void GSectorModeWindow::ViewMap() { miniMap.Show(miniMapOriginal, levelNum); }

void GSectorModeWindow::DestroyPreview() { miniMap.Destroy(); }

void GSectorModeWindow::LateFrame() { miniMap.FitInto(TVPoint); }

void GSectorModeWindow::Disabled() { DestroyPreview(); }

void GSectorModeWindow::LockBtns() {
  // Any escape result above zero opens night, a lower bar than the 10 that counts as complete.
  const bool nightLocked = LevelsUtils::EscapeResult(levelNum) <= 0;
  const bool surviveLocked = LevelsUtils::NightResult(levelNum) < kNightForSurvival;
  SetShown(nightLock, nightLocked);
  if (nightBtn) nightBtn->SetInteractable(!nightLocked);
  SetShown(surviveLock, surviveLocked);
  if (surviveBtn) surviveBtn->SetInteractable(!surviveLocked);
}

void GSectorModeWindow::SetUSB() {
  // The marks start at escape: the window offers no normal-mode button.
  const int mode = Inola::IsUSBExistOnLevel(levelNum);
  // Entry i stands for the mode value Escape + i, so the list has to follow the order of
  // FightMode. A value that matches no entry turns every mark off.
  for (size_t i = 0; i < usbOnModeWindow.size(); ++i)
    SetShown(usbOnModeWindow[i], mode == static_cast<int>(FightMode::Escape) + static_cast<int>(i));
}

void GSectorModeWindow::InEscapeMode() {
  // With no sector selected the press does nothing; the other two buttons behave the same.
  if (GSector* sector = Selected()) sector->InEscapeMode();
}

void GSectorModeWindow::InNightMode() {
  if (GSector* sector = Selected()) sector->InNightMode();
}

void GSectorModeWindow::InSurviveMode() {
  if (GSector* sector = Selected()) sector->InSurviveMode();
}
