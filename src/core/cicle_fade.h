#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

// The loading spinner: a full-screen overlay of stars that turn, pulse and change colour while the
// game waits for an outside party. One per process, made hidden by the preloader and kept across
// scenes. ("Cicle" keeps the established spelling.)
class CicleFade : public engine::Component {
  ENGINE_COMPONENT(CicleFade)

 public:
  std::vector<engine::Ref<engine::Image>> stars;

  static void Describe(auto& type) { type.Field("stars", &CicleFade::stars); }

  void Show(bool isEnable);
  void StartStar();
  void SetScale(engine::Image& star);
  // Hides the spinner after 10 s; nothing in the game starts it.
  engine::Routine DelayStop();

 protected:
  void Disabled() override { StopStars(); }
  void Destroyed() override { StopStars(); }
  void Focus(bool hasFocus) override;

 private:
  void StopStars();
};

// Holder of the one spinner.
class FadeManager {
 public:
  static inline engine::Ref<CicleFade> cicleFade;
  // Shows or hides the spinner when it exists; callers on every path of a wait use this.
  static void Show(bool isEnable) {
    if (CicleFade* fade = cicleFade.TryGet()) fade->Show(isEnable);
  }
};
