#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/game_services.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The game service of this build: an account is a code the sign-in dialog makes at random, or
// one the player types in from another device, which the game server then knows the player by.
// The account and the unlocked achievements are kept in the preferences; a declined sign-in is
// counted, and after three the service stops asking.
class LocalGameServices : public GameServices {
 public:
  static constexpr int kMaxDeclined = 3;
  static constexpr const char* kAccountKey = "game_services_account";
  static constexpr const char* kAchievementsKey = "game_services_achievements";
  static constexpr const char* kDialogTemplate = "store/sign_in";

  std::string_view Name() const override { return "Iron Detour Games"; }
  void SignIn(std::function<void()> onSignedIn, std::function<void()> onFailed) override;
  void SignInQuietly() override {}
  std::string PlayerId() const override;
  void UnlockAchievement(std::string_view alias, std::function<void(bool unlocked)> onDone) override;
  int MaxSignInRequests() const override { return kMaxDeclined; }

  // The aliases unlocked so far, in the order they came.
  static std::vector<std::string> Unlocked();
  // An account code: eight letters and digits that cannot be mistaken for each other, "XXXX-XXXX".
  static std::string NewCode();
  // A typed code in the shape of one (any case, the dash optional), written as the dialog makes
  // them; "" when it is not one.
  static std::string NormalCode(std::string_view typed);

  // Serves as the game service unless another is already installed.
  static void Install();
};

// The sign-in dialog: the new account code, a field for a code from another device, and the
// answer.
class SignInWindow : public engine::Component {
  ENGINE_COMPONENT(SignInWindow)

 public:
  engine::Ref<engine::Text> codeTxt;
  engine::Ref<engine::InputField> input;
  engine::Ref<engine::Text> errorTxt;

  static void Describe(auto& type) {
    type.Field("codeTxt", &SignInWindow::codeTxt)
        .Field("input", &SignInWindow::input)
        .Field("errorTxt", &SignInWindow::errorTxt)
        .Handler("OnSignInBtn", &SignInWindow::OnSignInBtn)
        .Handler("OnCancelBtn", &SignInWindow::OnCancelBtn);
  }

  void Begin(std::function<void()> onSignedIn, std::function<void()> onFailed);
  void OnSignInBtn();
  void OnCancelBtn();
  const std::string& NewAccount() const { return newCode; }

 protected:
  void Destroyed() override;

 private:
  void End(bool signedIn);
  std::string newCode;
  std::function<void()> signedIn;
  std::function<void()> failed;
};
