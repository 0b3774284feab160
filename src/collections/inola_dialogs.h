#pragma once

#include <vector>

#include "fight_ui/dialog_window.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"

// The heroes' talk while the factory builds a quest detail: one dialog a build, in the order of
// the builds, a phrase at a time in the speech bubble; a tap on the bubble moves it on.
class InolaDialogs : public engine::Component {
  ENGINE_COMPONENT(InolaDialogs)
 public:
  static constexpr int kDialogCount = 31;
  static constexpr float kFirstPhraseDelay = 1;
  static constexpr float kGrowSeconds = 0.5f;

  engine::Ref<DialogWindow> dialogWindow;
  std::vector<DialogObj> aDialogs;
  DialogObj currDialog;
  int dialogNum = 0;
  int phraseIndex = 0;

  static void Describe(auto& type) {
    type.Field("dialogWindow", &InolaDialogs::dialogWindow).Handler("NextPhrase", &InolaDialogs::NextPhrase);
  }

  // The speakers of dialog `number` (1 to 31), in phrase order.
  static std::vector<DialogWindow::DialogHeroType> Speakers(int number);

  void ActivateDialogs();
  void SetDialogs();
  void StartPhrase();
  void NextPhrase();
  void EndDialog();

 private:
  engine::Routine FirstPhraseLater();
};
