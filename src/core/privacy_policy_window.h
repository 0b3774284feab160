#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

// The first start's window: the privacy policy and terms links, the language buttons, and the
// acceptance without which the game does not go on.
class PrivacyPolicyWindow : public engine::Component {
  ENGINE_COMPONENT(PrivacyPolicyWindow)

 public:
  using OnYes = std::function<void()>;
  std::vector<engine::Ref<engine::Object>> selecters;
  int currLangNum = 1;

  static void Describe(auto& type) {
    type.Field("selecters", &PrivacyPolicyWindow::selecters)
        .Handler("SetBtn", &PrivacyPolicyWindow::SetBtn)
        .Handler("OnPrivacyPolicyBtn", &PrivacyPolicyWindow::OnPrivacyPolicyBtn)
        .Handler("OnTermsOfServiceBtn", &PrivacyPolicyWindow::OnTermsOfServiceBtn)
        .Handler("OnYesBtn", &PrivacyPolicyWindow::OnYesBtn);
  }

  void SetStartParams(OnYes onYes);
  void SetStartLang();
  void SetBtn(int num);
  void OnPrivacyPolicyBtn();
  void OnTermsOfServiceBtn();
  void OnYesBtn();

 private:
  static inline OnYes _onYes;
};
