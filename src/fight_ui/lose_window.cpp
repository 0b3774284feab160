/*
 * Runs the window of a lost fight. SetParams holds the buttons' taps on each opening, but only the
 * first time does it report the defeat, lock the map, fill in the texts and prices and save the
 * result. Frame counts the tap guard down and then gives the buttons back. Again and Exit both
 * clear the two isGet flags, kill the running tweens and change the scene; Again also pays for the
 * retry.
 */
#include "fight_ui/lose_window.h"

#include <cmath>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "collections/capsules.h"
#include "collections/usb_in_fight.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "enemies/baza.h"
#include "fight_ui/level_exit.h"
#include "fight_ui/ui_manager.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "store/firebase_manager.h"
#include "store/level_end_interstitial_ads.h"

ENGINE_REGISTER(LoseWindow);

namespace {

// Until this level is won the defeat offers the retry alone.
constexpr int kExitFromLevel = 2;
constexpr float kShakeScale = 1.12f;
constexpr float kShakeSeconds = 0.35f;
// An even number of yoyo loops ends where it began, so the banner comes to rest at its own size.
constexpr int kShakeLoops = 4;
constexpr float kRefuseSeconds = 0.2f;
// What is left of the repair offer's height when it is hidden: the gap between text and buttons.
constexpr float kRepairGap = 40;
constexpr int kRefuseLoops = 2;
constexpr glm::vec4 kRefuseColour{1, 0.2f, 0.15f, 1};
constexpr const char* kLoseTextBases = "lose_text";
constexpr const char* kLoseTextOneBase = "lose_text_one_base";

void Show(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

void LoseWindow::SetParams() {
  // Every opening, the first and those after a repair, is guarded.
  HoldTaps();
  // After a repair the window can open again in the same fight; without this the loss would be
  // counted and sent twice.
  if (isReported) return;
  isReported = true;
  engine::log::Debug("LoseW SetParams");
  FirebaseManager::SendLose(false);
  Map::IsLockMove = true;
  if (circleMenuCanvas) circleMenuCanvas->object().SetActive(false);
  if (battleCanvas) battleCanvas->object().SetActive(false);
  const bool exitShown = LevelExit::LevelWon(kExitFromLevel);
  Show(exitBtn, exitShown);
  // Without the exit the retry is the only way on; it is free then (level 4 is not won yet).
  Show(AgainBtn, !exitShown || LevelExit::CanPayRetry());
  // The lessons' defeats teach the retry alone; from then on crystals can buy the base back.
  Show(repairOffer, exitShown);
  FitPanel(exitShown);
  // The share becomes a whole percentage first, since a float share times 100 may miss the round
  // number by a little.
  if (smallRepairAmount)
    smallRepairAmount->SetText(
        engine::Localization::Percent(std::round(Baza::kSmallRepairShare * 100), 0, engine::PlusSign::Shown));
  if (fullRepairAmount) fullRepairAmount->SetText(engine::Localization::Percent(100));
  // Read before a refusal can tint it. RefuseRepair gives this one colour back to the full
  // repair's price too.
  if (smallRepairPrice) restingPriceColour = smallRepairPrice->color;
  if (smallRepairPrice) smallRepairPrice->SetText(std::to_string(UIManager::kSmallRepairCrystals));
  if (fullRepairPrice) fullRepairPrice->SetText(std::to_string(UIManager::kFullRepairCrystals));
  const bool oneBase = Map::instance && Map::instance->aBazaObj.size() == 1;
  if (loseText) loseText->SetTerm(oneBase ? kLoseTextOneBase : kLoseTextBases);
  SaveResult();
  if (!exitShown) Lose();
  FirebaseManager::CheckPassedAchiveAndSend();
}

void LoseWindow::HoldTaps() {
  // Only a fresh guard collects buttons. While one runs they are already off, so collecting again
  // would find none and lose the list that Frame needs.
  if (tapGuardLeft <= 0) {
    guardedButtons.clear();
    // Buttons that were off before the guard are not listed, so Frame does not switch them on.
    for (engine::Button* button : object().GetComponentsInChildren<engine::Button>(true))
      if (button->interactable()) {
        button->SetInteractable(false);
        guardedButtons.emplace_back(button);
      }
  }
  // The wait starts afresh and does not add up: an opening with 0.1 s left waits 0.45 s, not 0.55
  // s.
  tapGuardLeft = LevelExit::kTapGuardSeconds;
}

void LoseWindow::Frame() {
  if (tapGuardLeft <= 0) return;
  tapGuardLeft -= engine::Time::deltaTime();
  if (tapGuardLeft > 0) return;
  for (const engine::Ref<engine::Button>& button : guardedButtons)
    if (button) button->SetInteractable(true);
  guardedButtons.clear();
}

void LoseWindow::SaveResult() {
  Achiv::CountLostFight();
  PrefsM::SaveResources();
  PrefsM::ClearUncompleteSector();
  // Saved after the loss is counted and the unfinished sector cleared, so the save comes after
  // both changes.
  GlobalSaveManager::SaveGame(true);
  HTTPLog::Log("lose", {std::to_string(GlobalVars::CurrLevel)});
}

void LoseWindow::Lose() {
  engine::Object* part = banner.TryGet();
  if (!part) return;
  // A shake cut short can leave the banner larger than its own size, and a new one would then
  // swing back to that size instead of 1.
  engine::Tweens::Kill(*part);
  part->transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tweens::Scale(part->transform(), glm::vec3(kShakeScale, kShakeScale, 1), kShakeSeconds)
      .SetLoops(kShakeLoops, engine::LoopType::Yoyo)
      .SetTarget(*part);
}

void LoseWindow::FitPanel(bool withRepair) {
  engine::Object* part = banner.TryGet();
  engine::Object* offer = repairOffer.TryGet();
  auto* panel = part && part->parent() ? part->parent()->GetComponent<engine::RectTransform>() : nullptr;
  auto* offerRect = offer ? offer->GetComponent<engine::RectTransform>() : nullptr;
  if (!panel || !offerRect) return;
  // Read once, before the first resize: later the panel may already be shortened, and the offer's
  // height would be taken off twice.
  if (fullPanelHeight <= 0) fullPanelHeight = panel->sizeDelta().y;
  // Without the offer the panel closes up round the text and the buttons, which keep to its top
  // and bottom edges, so no empty well is left between them.
  const float height = withRepair ? fullPanelHeight : fullPanelHeight - offerRect->sizeDelta().y + kRepairGap;
  // For example, a panel of 900 with an offer of 300 comes to 900 - 300 + 40 = 640 when the offer
  // is hidden.
  panel->SetSizeDelta({panel->sizeDelta().x, height});
}

void LoseWindow::StopAnimation() {
  engine::Object* part = banner.TryGet();
  if (!part) return;
  engine::Tweens::Kill(*part);
  part->transform().SetLocalScale(glm::vec3(1.0f));
}

void LoseWindow::RefuseRepair(int num) {
  AFX::Play(SoundType::Error);
  engine::Text* price = (num == 1 ? smallRepairPrice : fullRepairPrice).TryGet();
  if (!price) return;
  // A second refusal may come during a flash. Unless the colour is put back first, the new flash
  // would start from a reddish one and return to it.
  engine::Tweens::Kill(price->object());
  price->color = restingPriceColour;
  engine::Tweens::To([price] { return price->color.rgba; },
                     [price](glm::vec4 c) { price->color = engine::Color(c); }, kRefuseColour, kRefuseSeconds)
      .SetLoops(kRefuseLoops, engine::LoopType::Yoyo)
      .SetTarget(price->object());
}

void LoseWindow::Again() {
  LevelEndInterstitialAds::CheckAndInit();
  CapsuleInFight::isGet = false;
  USBInFight::isGet = false;
  Fight::isRestartLevelAfterDead = true;
  engine::Tweens::KillAll();
  // PayRetry does not check the balance itself; SetParams has hidden this button if the fuel was
  // short.
  LevelExit::PayRetry();
  GlobalManager::GoToScene(SceneName::Figth);
}

void LoseWindow::Exit() {
  LevelEndInterstitialAds::CheckAndInit();
  CapsuleInFight::isGet = false;
  USBInFight::isGet = false;
  engine::Tweens::KillAll();
  GlobalManager::GoToScene(SceneName::GlobalMap);
}
