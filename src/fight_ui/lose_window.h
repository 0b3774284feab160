#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/canvas.h"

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

  static void Describe(auto& type) {
    type.Field("circleMenuCanvas", &LoseWindow::circleMenuCanvas)
        .Field("battleCanvas", &LoseWindow::battleCanvas)
        .Field("AgainBtn", &LoseWindow::AgainBtn)
        .Field("exitBtn", &LoseWindow::exitBtn)
        .Field("banner", &LoseWindow::banner)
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

  bool isReported = false;
};
