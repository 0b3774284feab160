#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "enemies/enemies_type_panel.h"
#include "fight_ui/circle_menu.h"
#include "fight_ui/lose_window.h"
#include "fight_ui/pause_window.h"
#include "fight_ui/update_window.h"
#include "fight_ui/win_window.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class Fight;
class Map;

// The running fight's head-up display and the glue between the player's taps and the fight: the
// money, crystal, armour and wave panels, the HUD buttons, the build menu and the tower panel
// switched by one keyword, and the ways into the pause, shop, win and lose windows. The static
// operations do nothing while no HUD is alive.
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager)

 public:
  // The HUD of the running fight (odd name kept); null while none is alive.
  static inline UIManager* instance = nullptr;

  static constexpr std::string_view kPanelFade = "0x00000067";
  static constexpr std::string_view kDisabledButton = "B0B0B099";
  static constexpr std::string_view kMinesPriceRefused = "FF0000FF";
  static constexpr std::string_view kMinesPriceAffordable = "FFF824FF";

  engine::Ref<engine::Button> katanaBtn;
  engine::Ref<engine::Image> katanaFrame;
  engine::Ref<engine::Image> katanaShadow;
  engine::Ref<engine::Object> katanaCancel;
  engine::Ref<engine::Text> moneyTxt;
  engine::Ref<engine::Text> crystalsTxt;
  engine::Ref<engine::Text> waveNum;
  engine::Ref<engine::Button> minesBtn;
  engine::Ref<engine::Image> minesFrame;
  engine::Ref<engine::Image> minesShadow;
  engine::Ref<engine::Object> minesCancel;
  engine::Ref<engine::Text> minesPriceTxt;
  engine::Ref<engine::Button> AirStrikeBtn;
  engine::Ref<engine::Image> AirStrikeFrame;
  engine::Ref<engine::Image> AirStrikeShadow;
  engine::Ref<engine::Object> AirStrikeCancel;
  engine::Ref<engine::Button> BoostImpulseBtn;
  engine::Ref<engine::Button> BoostRageBtn;
  engine::Ref<engine::Button> BoostMoneyBoomBtn;
  std::vector<engine::Ref<CircleMenuBtn>> weaponBtns;  // index: tower kind - 1
  std::vector<engine::Ref<engine::Text>> prices;       // the same index
  engine::Ref<engine::Object> x1button;
  engine::Ref<engine::Object> pauseButton;
  engine::Ref<engine::Object> wavePanel;
  engine::Ref<engine::Object> nextWaveButton;
  engine::Ref<engine::Text> moneyPlusForNextWave;  // the "+100" that floats up from the money
  engine::Ref<engine::Object> lifePanel;
  engine::Ref<engine::Image> lifeLine;  // the shared armour of the bases: its bar and its text
  engine::Ref<engine::Text> lifeTxt;
  engine::Ref<engine::Object> almazPanel;  // the crystals' panel (odd name kept)
  engine::Ref<CircleMenu> weaponPanel;
  engine::Ref<UpdateWindow> updateWindow;
  engine::Ref<PauseWindow> pauseWindow;
  engine::Ref<engine::Object> speedX1;
  engine::Ref<engine::Object> speedX2;
  engine::Ref<engine::Camera> camera1;
  engine::Ref<engine::Image> fade;
  engine::Ref<WinWindow> winWindow;
  engine::Ref<LoseWindow> loseWindow;
  engine::Ref<engine::Canvas> circleMenuCanvas;
  engine::Ref<engine::Canvas> battleCanvas;
  engine::Ref<engine::Object> fullScreenBtn;
  engine::Ref<engine::Object> CraftNewTowerBtn;
  engine::Ref<engine::Object> tutorSettingsCanvas;
  // The kinds of enemies that the announced wave brings.
  engine::Ref<EnemiesTypePanel> enemiesTypePanel;
  // The in-fight shop, where the scene has one, and the tab it was opened on.
  engine::Ref<engine::Object> shop;
  static constexpr int kShopCrystalTab = 1;
  static constexpr int kShopFuelTab = 3;
  int shopTab = 0;
  engine::Color moneyColor;

  // The build menu is open; the map keeps it over the selected cell while the camera moves.
  bool isCircleMenuEnabled = false;
  // The camera's position before the build menu panned it, and the position the pan aimed at.
  std::optional<glm::vec3> cameraBeforeMenu;
  glm::vec3 cameraForMenu{0.0f};
  glm::vec3 circleMenuPos{0.0f};
  Map* map = nullptr;
  Fight* fight = nullptr;
  bool isX2 = false;
  engine::Color disColor;

  // The texts last written, also without a scene behind them.
  std::string moneyText;
  std::string waveText;
  bool isMainUIShown = true;
  // "win" or "lose" once an end window is open.
  std::string openWindow;
  // Where the "+100" of an early call starts from, taken from the layout at its first rise.
  std::optional<glm::vec2> nextWaveBonusHome;

  static void Describe(auto& type) {
    type.Field("katanaBtn", &UIManager::katanaBtn)
        .Field("katanaFrame", &UIManager::katanaFrame)
        .Field("katanaShadow", &UIManager::katanaShadow)
        .Field("katanaCancel", &UIManager::katanaCancel)
        .Field("moneyTxt", &UIManager::moneyTxt)
        .Field("crystalsTxt", &UIManager::crystalsTxt)
        .Field("waveNum", &UIManager::waveNum)
        .Field("minesBtn", &UIManager::minesBtn)
        .Field("minesFrame", &UIManager::minesFrame)
        .Field("minesShadow", &UIManager::minesShadow)
        .Field("minesCancel", &UIManager::minesCancel)
        .Field("minesPriceTxt", &UIManager::minesPriceTxt)
        .Field("AirStrikeBtn", &UIManager::AirStrikeBtn)
        .Field("AirStrikeFrame", &UIManager::AirStrikeFrame)
        .Field("AirStrikeShadow", &UIManager::AirStrikeShadow)
        .Field("AirStrikeCancel", &UIManager::AirStrikeCancel)
        .Field("BoostImpulseBtn", &UIManager::BoostImpulseBtn)
        .Field("BoostRageBtn", &UIManager::BoostRageBtn)
        .Field("BoostMoneyBoomBtn", &UIManager::BoostMoneyBoomBtn)
        .Field("weaponBtns", &UIManager::weaponBtns)
        .Field("prices", &UIManager::prices)
        .Field("x1button", &UIManager::x1button)
        .Field("pauseButton", &UIManager::pauseButton)
        .Field("wavePanel", &UIManager::wavePanel)
        .Field("nextWaveButton", &UIManager::nextWaveButton)
        .Field("moneyPlusForNextWave", &UIManager::moneyPlusForNextWave)
        .Field("lifePanel", &UIManager::lifePanel)
        .Field("lifeLine", &UIManager::lifeLine)
        .Field("lifeTxt", &UIManager::lifeTxt)
        .Field("almazPanel", &UIManager::almazPanel)
        .Field("weaponPanel", &UIManager::weaponPanel)
        .Field("updateWindow", &UIManager::updateWindow)
        .Field("pauseWindow", &UIManager::pauseWindow)
        .Field("speedX1", &UIManager::speedX1)
        .Field("speedX2", &UIManager::speedX2)
        .Field("camera1", &UIManager::camera1)
        .Field("fade", &UIManager::fade)
        .Field("winWindow", &UIManager::winWindow)
        .Field("loseWindow", &UIManager::loseWindow)
        .Field("circleMenuCanvas", &UIManager::circleMenuCanvas)
        .Field("battleCanvas", &UIManager::battleCanvas)
        .Field("fullScreenBtn", &UIManager::fullScreenBtn)
        .Field("CraftNewTowerBtn", &UIManager::CraftNewTowerBtn)
        .Field("tutorSettingsCanvas", &UIManager::tutorSettingsCanvas)
        .Field("enemiesTypePanel", &UIManager::enemiesTypePanel)
        .Field("shop", &UIManager::shop)
        .Field("moneyColor", &UIManager::moneyColor)
        .Handler("OnX2", &UIManager::OnX2)
        .Handler("Pause", &UIManager::Pause)
        .Handler("UnPause", &UIManager::UnPause)
        .Handler("OnNextWaveBtn", &UIManager::OnNextWaveBtn)
        .Handler("InGlobalMenu", &UIManager::InGlobalMenu)
        .Handler("OnWEBGLRepairBtn", &UIManager::OnWEBGLRepairBtn)
        .Handler("OnWEBGLConfirmReapir1", &UIManager::OnWEBGLConfirmReapir1)
        .Handler("OnWEBGLConfirmReapir2", &UIManager::OnWEBGLConfirmReapir2)
        .Handler("OnKatanaBtn", &UIManager::OnKatanaBtn)
        .Handler("OnAirStrikeBtn", &UIManager::OnAirStrikeBtn)
        .Handler("OnMinesBtn", &UIManager::OnMinesBtn);
  }

  // Redraws the money; a positive amount is first shown as "+amount" and added to the money.
  static void SetMoney(int plusOnStart);
  static void SetCrystals();
  // "num / total", the number alone in survival mode.
  static void SetWave(int num, int total);
  // Pulses the money text a long while (the rewarded-money offer before a fight).
  static void FlashMoney();

  void SetStartParams();
  void ShowNextWaveButton(bool isShow);
  // The HUD's panels and buttons; the next-wave button and the money stay as they are. Hiding
  // them also ends the wave banner, which would otherwise stand frozen behind a panel.
  void ShowHideMainUI(bool isShow);
  // Ends a wave banner that is sliding across the screen.
  static void EndWaveBanner();
  // "weapon" opens the build menu, "update" the tower panel, "close_all" closes both; the caller
  // has paused the fight and selected the cell or tower. Other words do nothing.
  void OpenPanel(const std::string& keyword);
  void SetFade(bool isEnable, engine::Color color);
  // Not enough money: the money pulses red, with the error sound.
  void WrongMoney();
  // Every image under the button takes the colour; its texts keep their own hue and take its alpha.
  static void FillButton(engine::Object& button, engine::Color color);

  void OnX2();
  // Ignored while the map is locked by a window or a lesson.
  void Pause(bool isQuitApp);
  void UnPause();
  void OnNextWaveBtn();
  void InGlobalMenu();
  // The crystals that the lose window's two repairs cost (a part of the armour, or all of it).
  static constexpr int kSmallRepairCrystals = 15;
  static constexpr int kFullRepairCrystals = 40;
  // Opening the repair offer asks nothing: the offer stands on the lose window from the start.
  void OnWEBGLRepairBtn(int num) {}
  // The offer's two confirm controls ("Reapir" as the scenes have always named them): each pays its
  // crystals and repairs, or refuses with the not-enough feedback when the crystals fall short.
  void OnWEBGLConfirmReapir1();
  void OnWEBGLConfirmReapir2();
  // The paid repair after a defeat: 1 mends a part of the armour ("A Little Bit More"), anything
  // else all of it ("Second Chance"); the field is cleared, the lose window closes and the fight
  // goes on.
  void BazaRepair(int num);
  // The in-fight shop on its fuel or crystal tab; false when it cannot open (no shop in the
  // scene, or the first two levels not won yet).
  bool OnShop(bool onFuel);
  void ExitShop();

  // The tower panel's upgrade and the hologram's conversion of the selected tower.
  void LevelUp();
  void HoloSetMode(int num);

  // The build menu's fill, placement and purchase.
  void RefreshWeaponPanel();
  void SetWeaponPanelSize();
  // Keeps the open build menu over its plate while the camera moves (clamped to the screen as
  // when it opened).
  void FollowSelectedPlate();
  void BuildWeapon(int num);

  // The strikes' cooldown lines: a button takes taps only when its charge is full. The battery's
  // first report of a fight shows its button.
  static void SetMinesLine();
  static void SetAirStrikeLine();
  static void SetKatanaLine(float num, float totalNum);
  // The three strike buttons hand their taps to the map, which owns the strike modes.
  void OnKatanaBtn();
  void OnAirStrikeBtn();
  void OnMinesBtn();

  void StartWinWindow();
  void StartLoseWindow();

 protected:
  void Created() override;
  void LateFrame() override;
  void Destroyed() override;

 private:
  void closeAllPanel();
  // Sizes the build menu and puts it over the plate of `currIMapClick`, kept clear of the money
  // and the screen's edges: `at` is where it stands, in pixels, and the result how far it stands
  // from its plate. None while the menu, the map or the camera is missing.
  std::optional<glm::vec2> PlaceWeaponPanel(glm::vec2& at);
  // Brings the view back to where it stood before the build menu panned it, so that the next tap
  // lands where the player aimed; a view the player moved meanwhile stays where he put it.
  void ReturnCameraAfterMenu();
  void ShowCountdown(bool isShow);
  // A capsule floating on the field and the one taken go while a panel covers the field.
  void ShowCapsules(bool isShow);
  void ShowTakenCapsule(bool isShow);
  void PulseMoney(int loops);
  void FloatNextWaveBonus();
  // The mines button greys and refuses taps while the money is short of a stack's price.
  void FollowMinesPrice();
  void TintMinesButton(engine::Color color);
  // The shop closed while a booster waits for its second tap: the fight stays frozen although
  // showing the map again woke its effects.
  void KeepFieldFrozen();
  // The lose window has shrunk away after a repair: hidden, and the fight runs again.
  void OnCompleteLoseWindow();
};
