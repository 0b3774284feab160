#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace engine {
class Text;
}  // namespace engine

// The window of a lost fight: it saves the state and reports the defeat once, and offers a retry
// for fuel or the way back to the global map.
class LoseWindow : public engine::Component {
  ENGINE_COMPONENT(LoseWindow)

 public:
  engine::Ref<engine::Canvas> circleMenuCanvas, battleCanvas;
  engine::Ref<engine::Object> AgainBtn;
  engine::Ref<engine::Object> exitBtn;
  // The part of the window that the defeat's animation shakes; the buttons never move.
  engine::Ref<engine::Object> banner;
  // The paid repair offer under the banner, with the crystal price of each repair.
  engine::Ref<engine::Object> repairOffer;
  engine::Ref<engine::Text> smallRepairAmount, smallRepairPrice, fullRepairAmount, fullRepairPrice;
  // The words under the banner, which speak of one base or of several as the level has.
  engine::Ref<engine::Text> loseText;

  static void Describe(auto& type) {
    type.Field("circleMenuCanvas", &LoseWindow::circleMenuCanvas)
        .Field("battleCanvas", &LoseWindow::battleCanvas)
        .Field("AgainBtn", &LoseWindow::AgainBtn)
        .Field("exitBtn", &LoseWindow::exitBtn)
        .Field("banner", &LoseWindow::banner)
        .Field("repairOffer", &LoseWindow::repairOffer)
        .Field("smallRepairAmount", &LoseWindow::smallRepairAmount)
        .Field("smallRepairPrice", &LoseWindow::smallRepairPrice)
        .Field("fullRepairAmount", &LoseWindow::fullRepairAmount)
        .Field("fullRepairPrice", &LoseWindow::fullRepairPrice)
        .Field("loseText", &LoseWindow::loseText)
        .Handler("Lose", &LoseWindow::Lose)
        .Handler("Again", &LoseWindow::Again)
        .Handler("Exit", &LoseWindow::Exit);
  }

  // The defeat: once a fight, however often the bases are hit afterwards.
  void SetParams();
  void SaveResult();
  void Lose();
  void Again();
  void Exit();
  // Too few crystals for repair 1 (a part) or 2 (all): its price flashes red, with the error sound.
  void RefuseRepair(int num);
  // The panel's height with the repair offer or without it.
  void FitPanel(bool withRepair);
  // Ends the defeat's shake, leaving the banner at rest.
  void StopAnimation();
  // Starts the guard of the window's buttons, or lengthens a running one.
  void HoldTaps();

  bool isReported = false;
  float tapGuardLeft = 0;
  // The buttons that the guard holds, to be given back their taps.
  std::vector<engine::Ref<engine::Button>> guardedButtons;
  // The prices' own colour, which a refusal's red flash returns to.
  engine::Color restingPriceColour{1, 1, 1, 1};
  // The panel's laid-out height, which holds the repair offer.
  float fullPanelHeight = 0;

 protected:
  void Frame() override;
};
