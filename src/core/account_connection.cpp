/*
 * Runs the connection of a game account as a chain of asynchronous steps: sign in, get the
 * server's user id, load the server's save, let the player choose a progress. The stage field
 * records where the flow stands and blocks a second start. From the moment the fetched id replaces
 * the user id until the choice, saves are held and the earlier id is kept, so that Abandon can
 * undo both. A confirmed choice stores the id; the server's option then writes its save into the
 * preferences and reboots.
 */
#include "core/account_connection.h"

#include "core/ext_prefs.h"
#include "core/game_services.h"
#include "core/global_vars.h"
#include "core/logic.h"
#include "core/pref_keys.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "platform/base/log.h"
#include "store/gpgs_manager.h"

// A callback that calls a member while this object lives, and does nothing after.
template <auto Handler, typename... Args>
auto AccountConnection::Bound() {
  // Holds only a weak reference to the pointer owned by self. Once the connection is destroyed the
  // lock fails and a late reply is dropped.
  return [alive = std::weak_ptr<AccountConnection*>(self)](Args... args) {
    if (const auto connection = alive.lock()) ((*connection)->*Handler)(args...);
  };
}

AccountConnection::AccountConnection(AccountConnectionView& view)
    : view(view), self(std::make_shared<AccountConnection*>(this)) {}

AccountConnection::~AccountConnection() {
  // Only these two stages have replaced the user id and held the saves; earlier ones leave nothing
  // to undo.
  if (stage == Stage::Loading || stage == Stage::Choosing) Abandon();
}

bool AccountConnection::HasPlayerConnectID() { return ExtPrefs::HasKey(pref_keys::kConnectId); }

std::string AccountConnection::GetPlayerConnectID() {
  // Gives "111" when nothing is stored, so a returned text does not prove a connection;
  // HasPlayerConnectID does.
  return ExtPrefs::GetString(pref_keys::kConnectId, "111");
}

std::string_view AccountConnection::ServiceName() {
  const GameServices* services = GameServices::Current();
  return services ? services->Name() : std::string_view();
}

void AccountConnection::OnGPGSBtn() {
  // A press while a flow is under way is ignored.
  if (stage != Stage::Idle) return;
  // Shown before sign-in starts, so that every failure below can hide it.
  view.ShowSpinner();
  if (!GameServices::Current()) return OnErrorConnectServices();
  // Set before the call, so a callback that runs inside it is not overwritten afterwards.
  stage = Stage::SigningIn;
  GPGSManager::StartGameServices(Bound<&AccountConnection::OnConnectServices>(),
                                 Bound<&AccountConnection::OnErrorConnectServices>());
}

void AccountConnection::OnConnectServices() {
  stage = Stage::GettingId;
  const GameServices* services = GameServices::Current();
  HTTPGetID::GetID(services ? services->PlayerId() : std::string(),
                   Bound<&AccountConnection::OnGetAndroidID, const std::string&>(),
                   Bound<&AccountConnection::OnErrorAndroidID>());
}

void AccountConnection::OnGetAndroidID(const std::string& uid) {
  engine::log::Debug("OnGetID");
  // An empty id counts as a failure. The user id is still untouched here, so resetting the stage
  // is enough.
  if (uid.empty()) {
    engine::log::Debug("IsNullOrEmpty OnGetAndroidID loadStr");
    stage = Stage::Idle;
    view.HideSpinner();
    return ShowErrorMassage();
  }
  // The load asks with this id; it is stored only once the player has chosen a progress.
  previousUserId = GlobalVars::UserID;
  GlobalVars::UserID = uid;
  // Held before the load starts, so this device's progress cannot go out under the fetched id
  // while the choice is open.
  HTTPSave::isHeldForChoice = true;
  stage = Stage::Loading;
  HTTPLoad::Load(Bound<&AccountConnection::OnCompleteLoadProgress, const std::string&>(),
                 Bound<&AccountConnection::OnErrorLoadProgress>(), false);
}

void AccountConnection::OnCompleteLoadProgress(const std::string& save) {
  // May be empty; the choice still opens, but OnSelect then refuses the server's option.
  serverSave = save;
  ShowProgressSelectWindow();
}

void AccountConnection::ShowProgressSelectWindow() {
  engine::log::Debug("ShowSelectProgressWindow");
  view.HideSpinner();
  stage = Stage::Choosing;
  currSelect = Option::ThisDevice;
  view.ShowChoice(serverSave);
}

void AccountConnection::OnSelect(Option option) {
  // The server's option exists only when the server holds a save.
  if (option == Option::Server && serverSave.empty()) return;
  currSelect = option;
}

void AccountConnection::OnOkSelectProgress() {
  if (stage != Stage::Choosing) return;
  // Checked before anything is stored, so an unusable save leaves the account unconnected and the
  // earlier id restored.
  if (currSelect == Option::Server && Logic::IsErrorGPGSStr(serverSave)) {
    Abandon();
    view.CloseChoice();
    return ShowErrorMassage();
  }
  // The user id is by now the one fetched in OnGetAndroidID.
  ExtPrefs::SetString(pref_keys::kConnectId, GlobalVars::UserID);
  previousUserId.reset();
  // Back to Idle, so the destructor no longer abandons: the new id stays, and so does the hold on
  // saves if the reboot destroys this object.
  stage = Stage::Idle;
  if (currSelect == Option::ThisDevice) {
    // This device's progress stays, so saves may go out again, now under the new id.
    HTTPSave::isHeldForChoice = false;
    view.CloseChoice();
    return;
  }
  // Saves stay held until the reboot has loaded the server's progress into the running game.
  PrefsM::SaveStringToVars(serverSave);
  RebootGame();
}

// Closing the choice unconfirmed chooses nothing: the earlier state comes back.
void AccountConnection::OnCloseSelectProgress() {
  // Outside Choosing there is nothing to undo here, and only the window closes.
  if (stage == Stage::Choosing) Abandon();
  view.CloseChoice();
}

void AccountConnection::RebootGame() {
  engine::log::Debug("Reboot Game");
  view.Reboot();
}

void AccountConnection::OnErrorConnectServices() {
  engine::log::Debug("OnErrorConnectServices");
  // Sign-in failed before the user id or the hold was touched, so Abandon is not needed.
  stage = Stage::Idle;
  view.HideSpinner();
  ShowErrorMassage();
}

void AccountConnection::OnErrorAndroidID() {
  engine::log::Debug("OnErrorGetID");
  stage = Stage::Idle;
  view.HideSpinner();
  ShowErrorMassage();
}

void AccountConnection::OnErrorLoadProgress() {
  // Unlike the two earlier failures, this one comes after the id was replaced and saves were held,
  // so both must be undone.
  Abandon();
  view.HideSpinner();
  ShowErrorMassage();
}

void AccountConnection::ShowErrorMassage() { view.ShowFailure(); }

void AccountConnection::Abandon() {
  // The earlier id returns before the hold is lifted, so no save can go out under the abandoned
  // account.
  if (previousUserId) GlobalVars::UserID = *previousUserId;
  previousUserId.reset();
  HTTPSave::isHeldForChoice = false;
  stage = Stage::Idle;
}
