#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

class InolaCreateRoom;
class InolaMachineRoom;

// One detail of the quest's machine: how many data drives it needs, whether it is built, and the
// prize values its record carries.
struct InolaDetail {
  std::string name;
  int USBNum = 0;
  bool isInstall = false;
  int CrysPrize = 0;
  int GoldPrize = 0;
  int FuelPrize = 0;
};

// One data drive (USB: the quest's established name for it): the detail it belongs to, the level
// and fight mode it lies in, and whether a won fight has found it.
struct USB {
  int detailNum = 0;
  int levelNum = 0;
  int levelDeep = 0;  // the fight mode it shows up in: Normal, Escape, Night or Survival
  bool isFind = false;
  friend bool operator==(const USB&, const USB&) = default;
};

// The collecting quest (Inola: the machine's name) and its screen. The statics hold the 31 details
// and the 117 drives, placed at random once per installation and kept in the store; the component
// is the quest screen with its two rooms, the one of drive hubs and the machine room.
class Inola : public engine::Component {
  ENGINE_COMPONENT(Inola)
 public:
  static constexpr int kDetailCount = 31;
  static constexpr int kUsbCount = 117;
  static constexpr int kLastLevel = 500;
  static constexpr std::string_view kTemplate = "quest/quest";

  // Empty until built or placed.
  static inline std::vector<InolaDetail> InolaDetails;
  static inline std::vector<USB> UsbParts;
  // The detail colours a quest screen brings (detail number - 1); without them DetailColor gives
  // the built-in ones.
  static inline std::vector<engine::Color> DetailColors;

  engine::Ref<InolaCreateRoom> createRoom;
  engine::Ref<InolaMachineRoom> machineRoom;
  std::vector<engine::Color> _detailsColors;
  // The two room tabs, drawn raised for the room in view.
  engine::Ref<engine::Image> createTab;
  engine::Ref<engine::Image> machineTab;

  static void Describe(auto& type) {
    type.Field("createRoom", &Inola::createRoom)
        .Field("machineRoom", &Inola::machineRoom)
        .Field("_detailsColors", &Inola::_detailsColors)
        .Field("createTab", &Inola::createTab)
        .Field("machineTab", &Inola::machineTab)
        .Handler("ToCreateRoom", &Inola::ToCreateRoom)
        .Handler("ToMachineRoom", &Inola::ToMachineRoom)
        .Handler("OnClose", &Inola::OnClose);
  }

  static void SetDetails();
  static void ReLang();
  // Places every drive anew at random (details built when missing).
  static void SetUSBParts();

  // The fight mode of the first unfound drive on the level, -1 when none.
  static int IsUSBExistOnLevel(int level);
  // The first drive on the level, found or not.
  static std::optional<USB> GetUsbByLevel(int level);
  static void SetFindUSBByLevel(int level);
  static std::vector<USB> GetUSBByDetail(int detailNum);
  // The lowest-numbered detail whose drives are all found and that is not built; 0 when none.
  static int GetFullDetailNum();
  static int GetDialogNum();
  static int GetAllFindUsbNum();
  static int GetPositionInHub(const USB& usb);
  static std::string DetailName(int detailNum);
  // The detail's colour, from the first fight of a process on; white for no detail.
  static engine::Color DetailColor(int detailNum);

  // The stored forms of the two quest keys, and their reading. A stored list of fewer than two
  // drives is no save: the caller places the drives anew. A damaged item keeps what is placed.
  static std::string DetailsText();
  static std::string UsbPartsText();
  static bool IsSavedPlacement(std::string_view usbParts);
  static void ReadSaved(std::string_view details, std::string_view usbParts);

  // Shares the screen's colours; the global map calls it when it prepares its screens.
  void Init();
  // Opens the screen on the room of hubs (true) or the machine room (false).
  void SetStartParams(bool toCreate);
  void ToCreateRoom(bool isBtn);
  void ToMachineRoom(bool isBtn);
  void OnClose();

  // Makes the quest screen (hidden) under `parent`; null when its template cannot be made.
  static Inola* Create(engine::Object* parent);

 private:
  void ShowTabs(bool createRoomShown);
};
