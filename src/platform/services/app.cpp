/*
 * Answers questions about the running program and its surroundings, and hands addresses to the
 * desktop's opener. Reachability is judged from local facts alone: a fixed override first, then a
 * loopback server address, then the state of the network interfaces. Opening an address checks its
 * form, starts the opener without a shell and leaves a detached thread to wait for it.
 */
#include "platform/services/app.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/services/app_process.h"

namespace engine {
namespace {

constexpr std::string_view kIdentifier = "iron-detour";
constexpr const char* kOpener = "xdg-open";
constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:", "file://"};

struct State {
  std::string serverAddress;
  std::optional<bool> reachableOverride;
  // Atomic, unlike the other fields, so the request can be made and read on different threads.
  // RequestQuit only ever sets it.
  std::atomic<bool> quitRequested = false;
};

State& TheState() {
  static State state;
  return state;
}

bool AnOutsideInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
    // ifa_addr may be null for an interface without an address. The list has one entry per
    // address, so an interface can appear several times.
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    const unsigned flags = entry->ifa_flags;
    up = hasAddress && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  // getifaddrs allocates the list, so it is freed on the way out whether or not an interface
  // matched.
  freeifaddrs(interfaces);
  return up;
}

bool IsOpenable(std::string_view url) {
  if (url.starts_with('/')) return true;
  for (std::string_view scheme : kOpenableSchemes)
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

std::string_view App::Version() { return IRON_VERSION; }

std::string_view App::Platform() {
#if defined(__linux__)
  return "Linux";
#else
  return "Unix";
#endif
}

std::string_view App::Identifier() { return kIdentifier; }

std::string App::SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, and the next one is tried.
    if (!value || !*value) continue;
    std::string code(value);
    // "ru_RU.UTF-8" becomes "ru_RU" and "de_DE@euro" becomes "de_DE". "C.UTF-8" becomes "C", which
    // then gives "".
    code = code.substr(0, code.find_first_of(".@"));
    return code == "C" || code == "POSIX" ? "" : code;
  }
  return "";
}

bool App::IsReachable() {
  const State& state = TheState();
  if (state.reachableOverride) return *state.reachableOverride;
  if (!state.serverAddress.empty() && Http::IsLoopbackUrl(state.serverAddress)) return true;
  return AnOutsideInterfaceIsUp();
}

void App::SetServerAddress(std::string url) { TheState().serverAddress = std::move(url); }
void App::OverrideReachable(std::optional<bool> reachable) { TheState().reachableOverride = reachable; }

bool App::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) {
    log::Warning("Not opening \"{}\": only web pages, mail addresses and local files are opened", url);
    return false;
  }
  // Success means only that the opener started; its exit status is not looked at.
  const std::optional<StartedProgram> opener = StartProgram({kOpener, std::string(url)}, false);
  if (!opener) {
    log::Warning("Cannot open \"{}\": {} is not installed", url, kOpener);
    return false;
  }
  // The opener ends as soon as it has handed the address on; its end is collected aside.
  std::thread([pid = opener->pid] { WaitForProgram(pid); }).detach();
  return true;
}

void App::RequestQuit() { TheState().quitRequested = true; }
bool App::IsQuitRequested() { return TheState().quitRequested; }

}  // namespace engine
