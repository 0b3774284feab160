#pragma once

#include <vector>

#include "collections/inola.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The hub panel of one quest detail: its number and name, a slot for each of its drives with the
// drive's level, the drives found plugged in with their lamps lit. It also plays the plug-in of a
// drive just brought home.
class ModuleUSBHub : public engine::Component {
  ENGINE_COMPONENT(ModuleUSBHub)
 public:
  static constexpr int kSlotCount = 5;
  // The plug-in: the hub slides in from the right, the drive from the left of its slot.
  static constexpr float kHubSlide = 1000;
  static constexpr float kDriveSlide = 1080;

  engine::Ref<engine::Text> detailNameTxt;
  engine::Ref<engine::Text> detailNumTxt;
  std::vector<engine::Ref<engine::Object>> USBFlashes;
  std::vector<engine::Ref<engine::Object>> USBShadows;
  std::vector<engine::Ref<engine::Object>> USBSlots;
  std::vector<engine::Ref<engine::Image>> USBColors;
  std::vector<engine::Ref<engine::Text>> USBLevelsTxt;
  std::vector<engine::Ref<engine::Image>> Diodes;
  // The detail's own picture beside its slots.
  engine::Ref<engine::Image> detailImg;
  engine::Ref<engine::Image> backLight;
  engine::Ref<engine::Image> frontLight;
  engine::Ref<engine::Object> readyLine;
  int currDetailNum = 0;
  InolaDetail detailObj;
  int pluginUSBIndex = 0;

  static void Describe(auto& type) {
    type.Field("detailNameTxt", &ModuleUSBHub::detailNameTxt)
        .Field("detailNumTxt", &ModuleUSBHub::detailNumTxt)
        .Field("USBFlashes", &ModuleUSBHub::USBFlashes)
        .Field("USBShadows", &ModuleUSBHub::USBShadows)
        .Field("USBSlots", &ModuleUSBHub::USBSlots)
        .Field("USBColors", &ModuleUSBHub::USBColors)
        .Field("USBLevelsTxt", &ModuleUSBHub::USBLevelsTxt)
        .Field("Diodes", &ModuleUSBHub::Diodes)
        .Field("detailImg", &ModuleUSBHub::detailImg)
        .Field("backLight", &ModuleUSBHub::backLight)
        .Field("frontLight", &ModuleUSBHub::frontLight)
        .Field("readyLine", &ModuleUSBHub::readyLine);
  }

  void SetStartParams(int detailNum);
  void PluginNewUSB(const USB& usb);
  void OnCompleteHubMove();
  void OnCompletePlugin();
  void OnEndingPlugin();
  // Whether the plug-in has ended (a test and the tour wait for it).
  bool IsPluginDone() const { return pluginDone_; }

 private:
  bool pluginDone_ = true;
  glm::vec2 hubPlace_{0.0f};
  glm::vec2 slotPlace_{0.0f};
};

// The room of hubs of the quest screen: one hub panel a detail, in detail order.
class InolaCreateRoom : public engine::Component {
  ENGINE_COMPONENT(InolaCreateRoom)
 public:
  static constexpr const char* kHubTemplate = "quest/hub";

  engine::Ref<engine::Object> content;
  std::vector<engine::Ref<ModuleUSBHub>> aModules;

  static void Describe(auto& type) { type.Field("content", &InolaCreateRoom::content); }

  // Fills every hub panel, making them the first time.
  void SetStartParams();
};
