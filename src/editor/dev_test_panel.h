#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"

// The developers' test panel (its established name is `test`): replaces this device's progress
// with the saved game of a test account from the development server, and logs a level's enemy
// life figure.
class test : public engine::Component {
  ENGINE_COMPONENT(test)
 public:
  // The development copy of the game server (the one `iron-detour-server` runs on this machine).
  static constexpr const char* kDevelopmentServer = "http://127.0.0.1:8080";

  std::vector<std::pair<std::string, std::string>> aDataList;  // account id, display name
  engine::Ref<engine::Dropdown> dropdownList;
  engine::Ref<engine::InputField> vkInputFieldID;
  std::string UserID;

  static void Describe(auto& type) {
    type.Field("dropdownList", &test::dropdownList)
        .Field("vkInputFieldID", &test::vkInputFieldID)
        .Handler("StartLoad", &test::StartLoad)
        .Handler("LoadMap", &test::LoadMap);
  }

  void StartLoad();
  void OnLoad(const std::string& str);
  // A failed load puts the server address and user id back as they were before it.
  void OnErrorLoad();
  // Logs "level: N factor factor/62+1"; false when the level or its life factor is missing.
  bool LoadMap(int levelNum);

 protected:
  void Created() override;

 private:
  std::string serverBefore_;
  std::string userBefore_;
};

// Spins a sprite through 24 tower pictures, each pause a little longer than the last.
class Roulette : public engine::Component {
  ENGINE_COMPONENT(Roulette)
 public:
  static constexpr int kPictures = 24;
  static constexpr float kPauseStep = 0.0001f;

  engine::Ref<engine::SpriteRenderer> towerSPR;
  std::vector<engine::SpriteRef> towerSprites;
  int currSprite = 0;
  float delta = kPauseStep;
  int currRotation = 0;

  static void Describe(auto& type) {
    type.Field("towerSPR", &Roulette::towerSPR)
        .Field("towerSprites", &Roulette::towerSprites)
        .Handler("OnStartBtn", &Roulette::OnStartBtn);
  }

  // Every press starts one more spin beside the running ones; they share the pace and picture.
  void OnStartBtn();
  // One step of a spin, after its pause.
  void Step();

 private:
  engine::Routine Spin();
};
