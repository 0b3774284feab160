/*
 * Provides a game service that lives on the device, with its state in the preferences. SignIn
 * opens the dialog and passes it both callbacks; the dialog stores the account or counts a
 * refusal, then posts the matching answer to the main thread. PlayerId reads the stored account,
 * and a non-empty one is what counts as signed in, also for unlocking achievements.
 */
#include "store/local_game_services.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/text/localization.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "store/gpgs_manager.h"

ENGINE_REGISTER(SignInWindow);

namespace {

// No 0/O, 1/I/L or 5/S, so that a code read from one screen is typed right on another.
constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRTUVWXYZ2346789";
constexpr size_t kHalf = 4;

}  // namespace

void LocalGameServices::Install() {
  // Static, so the object outlives this call and the pointer handed to SetCurrent stays valid.
  static LocalGameServices services;
  if (!GameServices::Current()) GameServices::SetCurrent(&services);
}

std::string LocalGameServices::NewCode() {
  // Not the game's random source: that one belongs to the fights and their replays.
  static std::random_device device;
  // Both bounds are inclusive, hence the size minus one.
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string code;
  for (size_t i = 0; i < 2 * kHalf; ++i) {
    if (i == kHalf) code += '-';
    code += kAlphabet[pick(device)];
  }
  return code;
}

// Drops dashes and spaces wherever they stand and raises the case: "abcd 2346" becomes
// "ABCD-2346". A character outside the alphabet, such as 0, or a count other than eight gives "".
std::string LocalGameServices::NormalCode(std::string_view typed) {
  std::string letters;
  for (char c : typed) {
    if (c == '-' || c == ' ') continue;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a non-ASCII byte can have as a plain char.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (kAlphabet.find(upper) == std::string_view::npos) return "";
    letters += upper;
  }
  if (letters.size() != 2 * kHalf) return "";
  return letters.substr(0, kHalf) + "-" + letters.substr(kHalf);
}

std::string LocalGameServices::PlayerId() const { return engine::Preferences::GetString(kAccountKey, ""); }

void LocalGameServices::SignIn(std::function<void()> onSignedIn, std::function<void()> onFailed) {
  engine::Object* made = engine::Templates::Instantiate(kDialogTemplate);
  auto* dialog = made ? made->GetComponent<SignInWindow>() : nullptr;
  if (!dialog) {
    engine::log::Error("game services: {}", engine::Templates::LastError());
    if (made) engine::Object::Destroy(made);
    // Posted like the dialog's own answers, so the caller never gets a callback while still inside
    // SignIn.
    engine::MainThread::Post(std::move(onFailed));
    return;
  }
  dialog->Begin(std::move(onSignedIn), std::move(onFailed));
}

// Text that does not parse, or is not an array, reads as an empty list; entries that are not
// strings are skipped.
std::vector<std::string> LocalGameServices::Unlocked() {
  std::vector<std::string> aliases;
  const auto root = engine::json::Parse(engine::Preferences::GetString(kAchievementsKey, "[]"));
  if (root && root->is_array())
    for (const auto& alias : *root)
      if (alias.is_string()) aliases.push_back(alias.get<std::string>());
  return aliases;
}

// Without an account nothing is stored and the answer is false. An alias already in the list is
// not added twice, yet still answers true.
void LocalGameServices::UnlockAchievement(std::string_view alias, std::function<void(bool unlocked)> onDone) {
  const bool signedIn = !PlayerId().empty();
  if (signedIn) {
    std::vector<std::string> aliases = Unlocked();
    if (std::find(aliases.begin(), aliases.end(), alias) == aliases.end()) {
      aliases.emplace_back(alias);
      engine::Preferences::SetString(kAchievementsKey, nlohmann::json(aliases).dump());
    }
  }
  if (onDone) engine::MainThread::Post([onDone = std::move(onDone), signedIn] { onDone(signedIn); });
}

void SignInWindow::Begin(std::function<void()> onSignedIn, std::function<void()> onFailed) {
  signedIn = std::move(onSignedIn);
  failed = std::move(onFailed);
  // Made anew each time the dialog opens, but it becomes the account only when the player
  // confirms.
  newCode = LocalGameServices::NewCode();
  if (codeTxt) codeTxt->SetText(newCode);
  if (errorTxt) errorTxt->SetText("");
}

void SignInWindow::OnSignInBtn() {
  const std::string typed = input ? input->text() : "";
  // An empty field accepts the new code. A typed one must pass NormalCode; otherwise the error
  // text appears and the dialog stays open with both callbacks still pending.
  std::string account = newCode;
  if (!typed.empty()) {
    account = LocalGameServices::NormalCode(typed);
    if (account.empty()) {
      if (errorTxt) errorTxt->SetText(engine::Localization::Get("sign_in_bad_code"));
      return;
    }
  }
  engine::Preferences::SetString(LocalGameServices::kAccountKey, account);
  // A successful sign-in resets the count of refusals, so earlier ones no longer bring the service
  // closer to its limit.
  engine::Preferences::SetInt(GPGSManager::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0);
  End(true);
}

void SignInWindow::OnCancelBtn() {
  const int declined = engine::Preferences::GetInt(GPGSManager::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, 0);
  // GPGSManager compares this count with MaxSignInRequests, so after the third refusal it no
  // longer opens the dialog.
  engine::Preferences::SetInt(GPGSManager::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY, declined + 1);
  End(false);
}

void SignInWindow::End(bool isSignedIn) {
  // The chosen callback is moved out and both members are emptied before the object is destroyed;
  // otherwise Destroyed would find `failed` still set and post a second answer.
  auto answer = isSignedIn ? std::move(signedIn) : std::move(failed);
  signedIn = {};
  failed = {};
  if (answer) engine::MainThread::Post(std::move(answer));
  engine::Object::Destroy(&object());
}

// Taken away unanswered (a scene change): the attempt fails.
void SignInWindow::Destroyed() {
  if (failed) engine::MainThread::Post(std::move(failed));
}
