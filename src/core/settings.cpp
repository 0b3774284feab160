/*
 * Parses the JSON settings text over the built-in defaults and holds the one record in use. Load
 * reads the file, FromJson turns its text into a record, and MakeCurrent stores that and passes
 * the auth key on to GlobalVars. A value of the wrong kind is logged and costs only its own key.
 * Current returns a reference to the stored record, so a later MakeCurrent changes what its
 * holders see.
 */
#include "core/settings.h"

#include <nlohmann/json.hpp>

#include "core/global_vars.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/net/http.h"

namespace {

constexpr std::string_view kSettingsFile = "settings.json";

// The record is built with its defaults on first use, so Current works before Load has run.
Settings& Mutable() {
  static Settings current;
  return current;
}

void ReadText(const nlohmann::json& root, const char* key, std::string& field) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  if (found->is_string())
    field = found->get<std::string>();
  else
    engine::log::Warning("settings: \"{}\" is not a text; the default stays", key);
}

void ReadSeconds(const nlohmann::json& root, const char* key, double& field) {
  const auto found = root.find(key);
  if (found == root.end()) return;
  // Zero and negatives are refused too: for the connect timeout, 0 leaves the default 5 while 2.5
  // replaces it.
  if (found->is_number() && found->get<double>() > 0)
    field = found->get<double>();
  else
    engine::log::Warning("settings: \"{}\" is not a positive number; the default stays", key);
}

bool IsHexKey(const std::string& key) {
  return key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

const Settings& Settings::Current() { return Mutable(); }

void Settings::Load() {
  const auto text = engine::Paths::ReadData(kSettingsFile);
  if (!text) engine::log::Warning("settings: {} not found; the built-in settings are used", kSettingsFile);
  // A missing file still goes through MakeCurrent, so GlobalVars gets the default key.
  MakeCurrent(text ? FromJson(*text) : Settings{});
}

void Settings::MakeCurrent(Settings settings) {
  Mutable() = std::move(settings);
  // Read from the stored record, since `settings` has been moved from by now.
  GlobalVars::AuthKey = Mutable().authKey;
}

Settings Settings::FromJson(std::string_view text) {
  Settings settings;
  // With exceptions off, broken JSON comes back as a discarded value instead of a throw.
  const auto root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::log::Warning("settings: the file is not a JSON record; the built-in settings are used");
    return settings;
  }
  // Checked in a local copy, so a refused address never replaces the default.
  std::string server = settings.server;
  ReadText(root, "server", server);
  if (IsAllowedServer(server))
    settings.server = server;
  else
    engine::log::Warning("settings: the server address must be HTTPS, or HTTP on this machine");
  std::string authKey = settings.authKey;
  ReadText(root, "auth_key", authKey);
  if (IsHexKey(authKey))
    settings.authKey = authKey;
  else
    engine::log::Warning("settings: \"auth_key\" must be 32 lowercase hexadecimal digits");
  ReadSeconds(root, "connect_timeout_seconds", settings.connectTimeoutSeconds);
  ReadSeconds(root, "request_timeout_seconds", settings.requestTimeoutSeconds);
  ReadText(root, "privacy_page", settings.privacyPage);
  ReadText(root, "remote_config", settings.remoteConfig);
  ReadText(root, "terms_page", settings.termsPage);
  ReadText(root, "facebook_page", settings.facebookPage);
  ReadText(root, "vk_page", settings.vkPage);
  ReadText(root, "android_store_page", settings.androidStorePage);
  ReadText(root, "ios_store_page", settings.iosStorePage);
  ReadText(root, "site_page", settings.sitePage);
  return settings;
}

// The transport's own rule, read from the parsed address: a prefix test would let
// "http://localhost:80@elsewhere.example/" through, whose host is not this machine.
bool Settings::IsAllowedServer(std::string_view address) { return engine::Http::IsAllowed(address); }
