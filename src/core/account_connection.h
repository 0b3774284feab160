#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What the connection flow shows; the settings window implements it with its windows, the
// loading spinner and the sounds.
class AccountConnectionView {
 public:
  virtual ~AccountConnectionView() = default;
  virtual void ShowSpinner() = 0;
  virtual void HideSpinner() = 0;
  // The message "Что-то пошло не так. Попробуйте ещё раз." with the error sound.
  virtual void ShowFailure() = 0;
  // Opens the choice window filled from the server's whole save ("" = none: only this device's
  // option is offered), with option 1 selected, and hides the settings window.
  virtual void ShowChoice(const std::string& serverSave) = 0;
  // Closes the choice window; the settings window shows again.
  virtual void CloseChoice() = 0;
  // Runs the whole boot again (the boot flag, then the scene change to the global map).
  virtual void Reboot() = 0;
};

// Connecting the game to a game-service account: sign in, fetch the server user id, fetch the
// server's save, and let the player choose between this device's progress and the server's.
//
// Until the player has chosen, nothing is uploaded and the account is not stored: the server user
// id is only in memory, "connect_id" is written when the choice is confirmed, and a failed or
// abandoned flow puts the previous id back. A reply outliving this object cannot reach it.
class AccountConnection {
 public:
  enum class Option { ThisDevice = 1, Server = 2 };

  explicit AccountConnection(AccountConnectionView& view);
  // A flow still waiting for the server or the player is abandoned.
  ~AccountConnection();
  AccountConnection(const AccountConnection&) = delete;
  AccountConnection& operator=(const AccountConnection&) = delete;

  // An account counts as connected exactly when the store holds "connect_id".
  static bool HasPlayerConnectID();
  static std::string GetPlayerConnectID();
  // The name of the game service really in use, for the connect block; "" when there is none.
  static std::string_view ServiceName();

  // The connect button.
  void OnGPGSBtn();
  // The choice window's option buttons and its confirm button; closing it without confirming
  // abandons the flow.
  void OnSelect(Option option);
  void OnOkSelectProgress();
  void OnCloseSelectProgress();

  Option CurrSelect() const { return currSelect; }
  bool IsWaitingForChoice() const { return stage == Stage::Choosing; }
  // The whole save fetched from the server; "" when it holds none.
  const std::string& serverSaveStr() const { return serverSave; }

 private:
  void OnConnectServices();
  void OnErrorConnectServices();
  void OnGetAndroidID(const std::string& uid);
  void OnErrorAndroidID();
  void OnCompleteLoadProgress(const std::string& save);
  void OnErrorLoadProgress();
  void ShowProgressSelectWindow();
  void ShowErrorMassage();
  void RebootGame();
  // Puts back the user id of before the flow and lets saves reach the server again.
  void Abandon();

  enum class Stage { Idle, SigningIn, GettingId, Loading, Choosing };

  template <auto Handler, typename... Args>
  auto Bound();

  AccountConnectionView& view;
  Stage stage = Stage::Idle;
  // Tested by the callbacks, which may outlive this object.
  std::shared_ptr<AccountConnection*> self;
  std::string serverSave;
  // The user id before the flow set the fetched one.
  std::optional<std::string> previousUserId;
  Option currSelect = Option::ThisDevice;
};
