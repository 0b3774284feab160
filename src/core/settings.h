#pragma once

#include <string>
#include <string_view>

// The settings the game ships with, read from data/settings.json at start. Every key is optional;
// a missing or malformed one keeps its built-in default. An empty page address hides its button.
struct Settings {
  static constexpr std::string_view kDefaultAuthKey = "5d3f8a1c9e07b264f1a83c5e0d9b7246";

  // The game server's request address. Plain HTTP is only for a server on this machine.
  std::string server = "http://127.0.0.1:8750/";
  std::string authKey = std::string(kDefaultAuthKey);
  double connectTimeoutSeconds = 5;
  double requestTimeoutSeconds = 15;
  // Outside pages; a relative address names a document under the data folder.
  std::string privacyPage = "docs/privacy.html";
  std::string termsPage = "docs/terms.html";
  std::string facebookPage;
  std::string vkPage;
  std::string androidStorePage;
  std::string iosStorePage;
  std::string sitePage;
  // Where the remote tuning record is fetched from; empty for none, so the defaults stay.
  std::string remoteConfig;

  // The settings in use: the built-in defaults until Load runs.
  static const Settings& Current();
  // Reads the data file (through the engine's data folder) and makes it current.
  static void Load();
  // Makes the given settings current, as Load does with the file's.
  static void MakeCurrent(Settings settings);
  // Parses a settings text over the defaults; bad keys are logged and keep their default.
  static Settings FromJson(std::string_view text);
  // Whether an address may be used for the game server: HTTPS anywhere, HTTP only on loopback.
  static bool IsAllowedServer(std::string_view address);
};
