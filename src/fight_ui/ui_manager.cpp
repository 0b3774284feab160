/*
 * Runs the fight's on-screen layer: the money, crystal and wave labels, the action buttons, and
 * the pause, win, lose and shop windows. SetStartParams prepares it for a fight and ends by
 * drawing the main panels and the money. Code that changes Fight::money calls SetMoney afterwards,
 * which redraws the label and re-judges the mines button. Pause and OnShop freeze the fight and
 * raise Map::IsLockMove; UnPause and ExitShop lower it again. Several methods work through the
 * shared `instance` and do nothing while it is null.
 */
#include "fight_ui/ui_manager.h"

#include <fmt/format.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/modes/craft_mode.h"
#include "battlefield/start_point_manager.h"
#include "battlefield/wave_line_anim.h"
#include "battlefield/wave_manager.h"
#include "collections/achiv.h"
#include "collections/capsule_in_fight.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "core/prefs_m.h"
#include "core/setting_windows.h"
#include "fight_ui/boosters.h"
#include "fight_ui/level_exit.h"
#include "fight_ui/tutor_settings_canvas.h"
#include "fight_ui/win_window.h"
#include "global_map/global_manager.h"
#include "platform/base/log.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "store/ads_before_fight.h"
#include "store/shop.h"
#include "towers/kinds/azs.h"
#include "towers/strikes/katana.h"
#include "towers/strikes/mines.h"

ENGINE_REGISTER(UIManager);

namespace {

constexpr float kMoneyPulseScale = 1.2f;
constexpr float kMoneyPulseSeconds = 0.2f;
// An even number of yoyo legs ends where it began: 0.2 s up to 1.2 and 0.2 s back to 1.
constexpr int kMoneyPulseLoops = 2;
// At 0.2 s a leg this keeps the label pulsing for 20 s unless another pulse replaces it.
constexpr int kMoneyFlashLoops = 100;
constexpr int kNextWaveBonus = 100;
// The early call's "+100" rises this far from its place while it fades out.
constexpr float kBonusRise = 70.0f;
constexpr float kBonusFloatSeconds = 1.2f;
// The picture on the mines button, greyed with its face while the money falls short.
constexpr std::string_view kMinesIcon = "Icon";
// Level 4 won opens every booster for good.
constexpr int kBoostersForAllFromLevel = 4;

void SetShown(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// Overload for component references: it switches the object that carries the component, and an
// unset reference is skipped.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool isShown) {
  if (component) component->object().SetActive(isShown);
}

// Levels count from 1 and the table from 0, so level 4 reads index 3. Level 0 wraps to a huge
// index and fails the size check, as does a level beyond the table, so both count as not won.
bool LevelWon(int level) {
  const size_t index = static_cast<size_t>(level - 1);
  return index < GlobalVars::levels_normal.size() && GlobalVars::levels_normal[index] > 0;
}

}  // namespace

void UIManager::Created() { instance = this; }

// Clears the shared pointer only if it still points here, so a manager destroyed late does not
// wipe out its successor.
void UIManager::Destroyed() {
  engine::log::Debug("UIManager destroyed");
  if (instance == this) instance = nullptr;
}

void UIManager::SetStartParams() {
  instance = this;
  // Fight and map already set on the component are kept; the global instances only fill the gaps.
  if (!fight) fight = Fight::instance;
  if (!map) map = Map::instance;
  SetShown(circleMenuCanvas, true);
  SetShown(battleCanvas, true);
  SetCrystals();
  closeAllPanel();
  if (enemiesTypePanel) enemiesTypePanel->SetStart();
  // Forgets the last fight's result window; StartLoseWindow relies on this to open again.
  openWindow.clear();
  isX2 = false;
  SetShown(speedX1, true);
  SetShown(speedX2, false);
  SetShown(pauseWindow, false);
  // Starts hidden and disabled. ShowHideMainUI further down may show the object again, but it does
  // not enable the component.
  if (katanaBtn) {
    katanaBtn->object().SetActive(false);
    katanaBtn->SetEnabled(false);
  }
  SetShown(AirStrikeBtn, GLU::baza_Num_air_attack > 0);
  SetShown(CraftNewTowerBtn, GlobalVars::FightMode == FightMode::Craft);
  auto& boosters = GlobalVars::aOpenBoosters;
  // Writes the save only while at least one booster is still closed, so later fights skip it. It
  // has to come before the booster buttons below, which read the same flags.
  if (LevelWon(kBoostersForAllFromLevel) && !(boosters[0] && boosters[1] && boosters[2])) {
    boosters = {true, true, true};
    PrefsM::SaveWeaponAndBoosters();
  }
  SetShown(BoostMoneyBoomBtn, boosters[0]);
  SetShown(BoostRageBtn, boosters[1]);
  SetShown(BoostImpulseBtn, boosters[2]);
  disColor = Map::hexToColor(kDisabledButton);
  SetShown(winWindow, false);
  SetShown(loseWindow, false);
  if (winWindow) {
    winWindow->circleMenuCanvas = circleMenuCanvas;
    winWindow->battleCanvas = battleCanvas;
  }
  if (loseWindow) {
    loseWindow->circleMenuCanvas = circleMenuCanvas;
    loseWindow->battleCanvas = battleCanvas;
  }
  if (updateWindow) {
    updateWindow->UIM = this;
    updateWindow->fight = fight;
  }
  if (pauseWindow) pauseWindow->fight = fight;
  SetShown(fullScreenBtn, false);
  // The extra settings button exists only until level 1 has been won.
  SetShown(tutorSettingsCanvas, !LevelWon(1));
  if (!LevelWon(1) && tutorSettingsCanvas)
    if (auto* settings = tutorSettingsCanvas->GetComponent<TutorSettingsCanvas>()) settings->SetStartParams();
  // Settles the buttons that depend on the fight's state, such as katana and mines, so it follows
  // the defaults set above.
  ShowHideMainUI(true);
  SetMoney(0);
}

// Copies the base's armour from the fight after the frame's updates. The text is set only when it
// differs, which spares needless label changes.
void UIManager::LateFrame() {
  if (!fight) return;
  if (lifeLine) lifeLine->SetFillAmount(fight->baseArmorFill);
  if (lifeTxt && lifeTxt->text() != fight->baseArmorLineText) lifeTxt->SetText(fight->baseArmorLineText);
}

// Kills the tweens bound to the label's object first, including WrongMoney's colour flash. A
// killed pulse can stop at, say, 1.13, so the scale returns to 1 before the new one starts;
// otherwise the yoyo would swing back to the wrong size.
void UIManager::PulseMoney(int loops) {
  if (!moneyTxt) return;
  engine::Transform& transform = moneyTxt->object().transform();
  engine::Tweens::Kill(transform.object());
  transform.SetLocalScale(glm::vec3(1.0f));
  engine::Tweens::Scale(transform, glm::vec3(kMoneyPulseScale, kMoneyPulseScale, 1), kMoneyPulseSeconds)
      .SetLoops(loops, engine::LoopType::Yoyo);
}

void UIManager::SetMoney(int plusOnStart) {
  if (!instance) return;
  instance->PulseMoney(kMoneyPulseLoops);
  // The label is composed before the sum is added: with 300 in hand and 50 extra it reads "300+50"
  // while Fight::money becomes 350. The next call with 0 shows the plain total.
  if (plusOnStart > 0) {
    instance->moneyText = fmt::format("{}+{}", Fight::money, plusOnStart);
    Fight::money += plusOnStart;
  } else {
    instance->moneyText = std::to_string(Fight::money);
  }
  if (instance->moneyTxt) instance->moneyTxt->SetText(instance->moneyText);
  // Runs after the addition above, so the mines button is judged by the new balance.
  instance->FollowMinesPrice();
  if (GlobalVars::FightMode == FightMode::Craft) CraftMode::SetIco();
}

// Having exactly the price is enough: at a cost of 100, 99 refuses and 100 allows. The button's
// interactable flag doubles as the memory of which side was drawn last.
void UIManager::FollowMinesPrice() {
  if (minesPriceTxt) minesPriceTxt->SetText(std::to_string(Mines::cost));
  if (!minesBtn) return;
  engine::Button& button = *minesBtn;
  // Only a change of side recolours the button, so a refusal is not redone at every payment.
  if (Fight::money < Mines::cost && button.interactable()) {
    if (minesPriceTxt) minesPriceTxt->color = Map::hexToColor(kMinesPriceRefused);
    TintMinesButton(Map::hexToColor(kDisabledButton));
    button.SetInteractable(false);
  } else if (Fight::money >= Mines::cost && !button.interactable()) {
    if (minesPriceTxt) minesPriceTxt->color = Map::hexToColor(kMinesPriceAffordable);
    TintMinesButton(engine::Color(1, 1, 1, 1));
    button.SetInteractable(true);
  }
}

// The caller must have checked minesBtn, which is dereferenced here without a test.
void UIManager::TintMinesButton(engine::Color color) {
  // The face and its icon take the tint; the cooldown's shadow and frame keep their own colours,
  // which draw the charge.
  if (auto* face = minesBtn->object().GetComponent<engine::Image>()) face->color = color;
  if (engine::Object* icon = minesBtn->object().Find(kMinesIcon))
    if (auto* picture = icon->GetComponent<engine::Image>()) picture->color = color;
}

void UIManager::FlashMoney() {
  if (instance) instance->PulseMoney(kMoneyFlashLoops);
}

void UIManager::SetCrystals() {
  if (instance && instance->crystalsTxt)
    instance->crystalsTxt->SetText(std::to_string(GlobalVars::CrystalNum));
}

// Survival has no total to show, so it prints just the number, "7"; other modes print "7 / 20".
void UIManager::SetWave(int num, int total) {
  if (!instance) return;
  instance->waveText =
      GlobalVars::FightMode == FightMode::Survival ? std::to_string(num) : fmt::format("{} / {}", num, total);
  if (instance->waveNum) instance->waveNum->SetText(instance->waveText);
}

void UIManager::ShowNextWaveButton(bool isShow) { SetShown(nextWaveButton, isShow); }

// Showing is conditional and hiding is not: each optional button returns only if its own state
// allows it, while the hiding branch switches everything off. A button with a new condition needs
// an entry in both branches.
void UIManager::ShowHideMainUI(bool isShow) {
  isMainUIShown = isShow;
  if (AdsBeforeFight* offer = AdsBeforeFight::Current()) offer->ShowHideRedBtn(isShow);
  SetShown(wavePanel, isShow);
  SetShown(lifePanel, isShow);
  SetShown(almazPanel, isShow);
  SetShown(pauseButton, isShow);
  SetShown(x1button, isShow);
  if (isShow) {
    SetShown(katanaBtn, Katana::isEnabledKatana);
    SetShown(minesBtn, Mines::globalLevel > 0);
    SetShown(AirStrikeBtn, GLU::baza_Num_air_attack > 0);
    const auto& boosters = GlobalVars::aOpenBoosters;
    if (boosters[0]) SetShown(BoostMoneyBoomBtn, true);
    if (boosters[1]) SetShown(BoostRageBtn, true);
    if (boosters[2]) SetShown(BoostImpulseBtn, true);
    SetShown(CraftNewTowerBtn, GlobalVars::FightMode == FightMode::Craft);
    ShowTakenCapsule(true);
    return;
  }
  // A wave banner still playing is finished here, so it does not run on over the hidden panels.
  EndWaveBanner();
  SetShown(katanaBtn, false);
  SetShown(minesBtn, false);
  SetShown(AirStrikeBtn, false);
  SetShown(BoostMoneyBoomBtn, false);
  SetShown(BoostRageBtn, false);
  SetShown(BoostImpulseBtn, false);
  SetShown(CraftNewTowerBtn, false);
  ShowTakenCapsule(false);
}

void UIManager::ShowTakenCapsule(bool isShow) {
  if (CapsuleInFight::isGet && CapsuleInFight::instance)
    if (engine::Object* icon = CapsuleInFight::instance->capsuleInUI.TryGet()) icon->SetActive(isShow);
}

// Completes the banner through its own method instead of just hiding it, and only when its object
// is active.
void UIManager::EndWaveBanner() {
  const Fight* running = instance ? instance->fight : nullptr;
  if (!running) return;
  if (WaveLineAnim* banner = running->waveLineAnim.TryGet(); banner && banner->object().activeSelf())
    banner->CompleteWaveLineAnim();
}

void UIManager::SetFade(bool isEnable, engine::Color color) {
  if (!fade) return;
  fade->color = color;
  fade->object().SetActive(isEnable);
}

// The pulse must come first, because it kills the tweens on the label's object and would take the
// red flash started below with it.
void UIManager::WrongMoney() {
  PulseMoney(kMoneyPulseLoops);
  if (!moneyTxt) return;
  engine::Text& text = *moneyTxt;
  // The flash takes its starting colour from the label. A flash cut short may have left it
  // reddish, so the normal colour is restored first; the second leg then returns to it.
  text.color = moneyColor;
  AFX::Play(SoundType::Error);
  engine::Tweens::To([&text] { return text.color.rgba; },
                     [&text](glm::vec4 c) { text.color = engine::Color(c); }, glm::vec4(1, 0, 0, 1),
                     kMoneyPulseSeconds)
      .SetLoops(kMoneyPulseLoops, engine::LoopType::Yoyo)
      .SetTarget(text.object());
}

// Images take the whole colour, but texts take only its alpha and keep their own hue.
void UIManager::FillButton(engine::Object& button, engine::Color color) {
  for (engine::Image* image : button.GetComponentsInChildren<engine::Image>(true)) image->color = color;
  for (engine::Text* text : button.GetComponentsInChildren<engine::Text>(true))
    text->color.rgba.a = color.rgba.a;
}

// Touches the countdown only while it is active, so leaving the pause does not bring up one that
// was not running.
void UIManager::ShowCountdown(bool isShow) {
  StartPointManager* countdown = map ? map->SPManger : nullptr;
  if (countdown && countdown->isActive) countdown->ShowHide(isShow);
}

void UIManager::OnX2() {
  isX2 = !isX2;
  SetShown(speedX1, !isX2);
  SetShown(speedX2, isX2);
  if (fight) fight->SpeedX2();
  AFX::Play(SoundType::Click);
}

void UIManager::Pause(bool isQuitApp) {
  // The lock is also set by this method and by OnShop, so a second press, or a press while the
  // shop is open, does nothing.
  if (Map::IsLockMove) return;
  if (fight) fight->SetPause(true);
  ShowHideMainUI(false);
  closeAllPanel();
  SetShown(pauseWindow, true);
  if (pauseWindow) {
    pauseWindow->SetStartParams();
    if (isQuitApp) pauseWindow->SaveAndQuitApp();
  }
  Map::IsLockMove = true;
  Map::IsPause = true;
  ShowCountdown(false);
  AFX::Play(SoundType::Click);
}

// Mirrors Pause step by step, and also hides the settings window that may have been opened from
// the pause window.
void UIManager::UnPause() {
  if (fight) fight->SetPause(false);
  ShowHideMainUI(true);
  closeAllPanel();
  SetShown(pauseWindow, false);
  if (pauseWindow && pauseWindow->settingWindowSteam)
    pauseWindow->settingWindowSteam->object().SetActive(false);
  Map::IsLockMove = false;
  Map::IsPause = false;
  ShowCountdown(true);
  AFX::Play(SoundType::Click);
}

void UIManager::OnNextWaveBtn() {
  // Clears the progress of the current wave so that the next one begins from zero.
  WaveManager::enemyCount = WaveManager::pieceCount = WaveManager::waveTimer = 0;
  ++WaveManager::tempNumWave;
  if (GlobalVars::FightMode == FightMode::Survival) {
    WaveManager::waveCount = 0;
    // The survival number is raised before StrToWave runs, while waveCount stays at 0 in this
    // mode.
    ++WaveManager::surviveWaveNum;
    SetWave(WaveManager::surviveWaveNum + 1, WaveManager::WaveCount());
    WaveManager::StrToWave();
  } else {
    ++WaveManager::waveCount;
    // waveCount counts from 0 and the label from 1: calling from waveCount 2 makes it 3 and shows
    // wave 4.
    SetWave(WaveManager::waveCount + 1, WaveManager::WaveCount());
  }
  ShowNextWaveButton(false);
  // The called wave starts at once: no countdown runs for it, so its start services run here
  // (the assist's late-wave raise, the lessons' wave hooks, the doomsday ship).
  WaveManager::RealWaveStart();
  FloatNextWaveBonus();
  // The bonus is added directly and SetMoney gets 0, so the label shows the new total and not a
  // "300+100" sum. StatEarn takes the same amount to keep the win window's earnings in step.
  Fight::money += kNextWaveBonus;
  WinWindow::StatEarn += kNextWaveBonus;
  SetMoney(0);
  WaveManager::RunWaveServices(GlobalVars::FightMode == FightMode::Survival ? WaveManager::surviveWaveNum
                                                                            : WaveManager::waveCount + 1);
}

// Two tweens of equal length share the label, one lifting it and one fading it; the end of the
// fade hides the object.
void UIManager::FloatNextWaveBonus() {
  if (!moneyPlusForNextWave) return;
  engine::Text& text = *moneyPlusForNextWave;
  engine::RectTransform* rect = text.object().GetComponent<engine::RectTransform>();
  if (!rect) return;
  engine::Tweens::Kill(text.object());
  // The resting place is read once and kept. A float interrupted 40 units up would otherwise
  // become the next starting point, and the label would climb with every quick call.
  if (!nextWaveBonusHome) nextWaveBonusHome = rect->anchoredPosition();
  const glm::vec2 home = *nextWaveBonusHome;
  rect->SetAnchoredPosition(home);
  text.color.rgba.a = 1.0f;
  text.SetText(fmt::format("+{}", kNextWaveBonus));
  text.object().SetActive(true);
  engine::Tweens::To([rect] { return rect->anchoredPosition(); },
                     [rect](glm::vec2 at) { rect->SetAnchoredPosition(at); }, home + glm::vec2(0, kBonusRise),
                     kBonusFloatSeconds)
      .SetTarget(text.object());
  engine::Tweens::To([&text] { return text.color.rgba.a; }, [&text](float a) { text.color.rgba.a = a; }, 0.0f,
                     kBonusFloatSeconds)
      .SetTarget(text.object())
      .OnComplete([&text] { text.object().SetActive(false); });
}

void UIManager::InGlobalMenu() {
  // Stops running tweens before the scene is left, since their callbacks hold references to this
  // scene's objects.
  engine::Tweens::KillAll();
  // A fight left before its end pays none of its win-only achievements later.
  Achiv::DropWinOnlyCounters();
  GlobalVars::isFight = false;
  // A test fight from the level editor stays where it is.
  if (GlobalVars::MapStringEditor.empty()) GlobalManager::GoToScene(SceneName::GlobalMap);
}

void UIManager::StartWinWindow() {
  openWindow = "win";
  SetShown(winWindow, true);
  if (winWindow) winWindow->SetStartParams();
  AFX::Play(SoundType::Win);
}

void UIManager::StartLoseWindow() {
  // The bases go on taking hits after the armour is gone: the defeat opens its window once.
  if (openWindow == "lose") return;
  // Set before the window opens, so further hits on the base return at the check above until
  // SetStartParams clears it.
  openWindow = "lose";
  SetShown(loseWindow, true);
  if (loseWindow) loseWindow->SetParams();
  AFX::Play(SoundType::Lose);
}

// Used by ExitShop when a booster is still selected: the map has just been shown again but the
// fight must stay paused. The map has to be active by then, because the effects to stop are looked
// up among its children.
void UIManager::KeepFieldFrozen() {
  if (!map) return;
  for (engine::ParticleSystem* particles : map->object().GetComponentsInChildren<engine::ParticleSystem>())
    particles->Pause();
  // Showing the map again ended the flame towers' routines half way: none is left shooting.
  for (Azs* flame : map->object().GetComponentsInChildren<Azs>()) {
    // Towers without a flame object have nothing to stop.
    if (!flame->azsFire) continue;
    flame->StopAllRoutines();
    flame->isShoot = false;
  }
}

// Returns false, with nothing changed, when there is no shop or when levels 1 and 2 are not both
// won; true means the shop is open and the fight paused.
bool UIManager::OnShop(bool onFuel) {
  if (!shop || !LevelWon(1) || !LevelWon(2)) return false;
  if (fight) fight->SetPause(true);
  SetShown(wavePanel, true);
  SetShown(lifePanel, true);
  SetShown(almazPanel, true);
  closeAllPanel();
  shop->SetActive(true);
  shopTab = onFuel ? kShopFuelTab : kShopCrystalTab;
  if (auto* window = shop->GetComponent<Shop>()) window->SetStartParams(shopTab);
  Map::IsLockMove = true;
  // Hides the battlefield behind the shop; ExitShop must show it again on both of its paths.
  if (map) map->object().SetActive(false);
  AFX::Play(SoundType::Click);
  return true;
}

void UIManager::ExitShop() {
  if (shop) shop->SetActive(false);
  if (map) map->object().SetActive(true);
  Map::IsLockMove = false;
  // With a booster selected the fight stays paused and the selection survives, so the method
  // leaves before the resume and the CancelAll below. Only the movement lock has been lifted by
  // then.
  if (Boosters::currSelected != Boosters::BoostType::none) {
    KeepFieldFrozen();
    AFX::Play(SoundType::Click);
    return;
  }
  if (fight) fight->SetPause(false);
  // The pause window was hidden for the shop: the fight runs again, so the pause is over too.
  Map::IsPause = false;
  ShowHideMainUI(true);
  closeAllPanel();
  if (Boosters::instance) Boosters::instance->CancelAll();
  AFX::Play(SoundType::Click);
}
