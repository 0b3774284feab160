// The quest's details and drives: the detail table, the random placement of the drives over the
// levels, the queries of the fight and the map, and the stored form of both lists.
#include <fmt/format.h>

#include <array>
#include <random>

#include "collections/inola.h"
#include "core/fight_mode.h"
#include "core/logic.h"
#include "core/prefs_m.h"
#include "core/saved_list.h"
#include "platform/base/clock.h"
#include "platform/base/numbers.h"
#include "platform/text/localization.h"

namespace {

struct DetailRow {
  int drives;
  int crystals;
  int gold;
  // How many fight modes (from Normal on) its drives may lie in.
  int modes;
};

constexpr std::array<DetailRow, Inola::kDetailCount> kDetails = {{
    {2, 10, 10, 1},    {2, 15, 15, 1},   {3, 20, 20, 1},   {4, 25, 30, 2},   {4, 30, 40, 3},
    {5, 35, 50, 4},    {5, 40, 60, 4},   {2, 45, 70, 4},   {3, 50, 80, 4},   {4, 55, 100, 4},
    {5, 60, 120, 4},   {3, 65, 140, 4},  {4, 70, 160, 4},  {5, 75, 180, 4},  {2, 80, 200, 4},
    {3, 85, 230, 4},   {5, 90, 260, 4},  {2, 95, 290, 4},  {4, 100, 310, 4}, {5, 105, 340, 4},
    {2, 110, 370, 4},  {5, 115, 400, 4}, {3, 120, 440, 4}, {5, 125, 480, 4}, {3, 130, 520, 4},
    {5, 135, 560, 4},  {4, 140, 600, 4}, {5, 150, 700, 4}, {4, 160, 800, 4}, {4, 180, 900, 4},
    {5, 200, 1000, 4},
}};

constexpr int kFuelPrize = 10;
// A drive lies near its even share of the map: this far before or after it.
constexpr int kScatterBelow = -3;
constexpr int kScatterAbove = 3;  // exclusive
constexpr int kFirstDriveLevel = 5;
constexpr int kModeCount = 4;

std::string DetailTerm(int detailNum) { return fmt::format("inola_detail_{:02d}", detailNum); }

bool IsDetailNum(int detailNum) { return detailNum >= 1 && detailNum <= Inola::kDetailCount; }

// The detail each place of the drive list belongs to, by the table.
std::array<int, Inola::kUsbCount> DetailOfPlace() {
  std::array<int, Inola::kUsbCount> owners{};
  size_t place = 0;
  for (int d = 0; d < Inola::kDetailCount; ++d)
    for (int k = 0; k < kDetails[static_cast<size_t>(d)].drives; ++k) owners[place++] = d + 1;
  return owners;
}

// The placement draws from a generator of its own, seeded by the clock, so that placing the drives
// at the first start leaves the fights' random stream as it was.
class PlacementDraws {
 public:
  PlacementDraws() : generator_(static_cast<uint64_t>(engine::Clock::UnixSeconds())) {}
  // A whole number in [a, b).
  int Range(int a, int b) { return a + static_cast<int>(generator_() % static_cast<uint64_t>(b - a)); }

 private:
  std::mt19937_64 generator_;
};

int PlaceDrive(int n, int total, PlacementDraws& draws) {
  const int share = engine::Round(static_cast<float>(Inola::kLastLevel) / static_cast<float>(total) *
                                  static_cast<float>(n));
  while (true) {
    const int level = share + draws.Range(kScatterBelow, kScatterAbove);
    if (level != Inola::kLastLevel && level >= kFirstDriveLevel && Inola::IsUSBExistOnLevel(level) == -1)
      return level;
  }
}

// One stored drive "detail|level|mode|found" over the placed one; each field is taken only when it
// is a number in its range, and a drive of another detail than its place's is not taken at all.
void ReadDrive(std::string_view text, int owner, USB& drive) {
  const auto fields = Logic::Split(text, '|');
  const auto field = [&](size_t i) {
    return i < fields.size() ? saved_list::ParseInt(fields[i]) : std::nullopt;
  };
  if (const auto detail = field(0); detail && *detail != owner) return;
  if (const auto level = field(1); level && *level >= 1 && *level <= Inola::kLastLevel)
    drive.levelNum = *level;
  if (const auto mode = field(2); mode && *mode >= 0 && *mode < kModeCount) drive.levelDeep = *mode;
  if (const auto found = field(3); found && (*found == 0 || *found == 1)) drive.isFind = *found == 1;
}

}  // namespace

void Inola::SetDetails() {
  InolaDetails.clear();
  for (int d = 1; d <= kDetailCount; ++d) {
    const DetailRow& row = kDetails[static_cast<size_t>(d - 1)];
    InolaDetails.push_back(
        {engine::Localization::Get(DetailTerm(d)), row.drives, false, row.crystals, row.gold, kFuelPrize});
  }
}

void Inola::ReLang() {
  if (InolaDetails.empty()) SetDetails();
  for (int d = 1; d <= kDetailCount; ++d)
    InolaDetails[static_cast<size_t>(d - 1)].name = engine::Localization::Get(DetailTerm(d));
}

void Inola::SetUSBParts() {
  if (InolaDetails.empty()) SetDetails();
  int total = 0;
  for (const InolaDetail& detail : InolaDetails) total += detail.USBNum;
  UsbParts.assign(static_cast<size_t>(total), USB{});
  PlacementDraws draws;
  int n = 0;
  for (int d = 1; d <= kDetailCount; ++d) {
    const InolaDetail& detail = InolaDetails[static_cast<size_t>(d - 1)];
    const int modes = kDetails[static_cast<size_t>(d - 1)].modes;
    for (int k = 0; k < detail.USBNum; ++k) {
      ++n;
      USB& drive = UsbParts[static_cast<size_t>(n - 1)];
      drive.detailNum = d;
      if (n == total) {
        // The last drive waits in the survival fight of the last level.
        drive.levelNum = kLastLevel;
        drive.levelDeep = static_cast<int>(FightMode::Survival);
      } else {
        drive.levelNum = PlaceDrive(n, total, draws);
        drive.levelDeep = draws.Range(0, modes);
      }
    }
  }
}

int Inola::IsUSBExistOnLevel(int level) {
  for (const USB& drive : UsbParts)
    if (drive.levelNum == level && !drive.isFind) return drive.levelDeep;
  return -1;
}

std::optional<USB> Inola::GetUsbByLevel(int level) {
  for (const USB& drive : UsbParts)
    if (drive.levelNum == level) return drive;
  return std::nullopt;
}

void Inola::SetFindUSBByLevel(int level) {
  for (USB& drive : UsbParts)
    if (drive.levelNum == level) {
      drive.isFind = true;
      PrefsM::SaveInola();
      return;
    }
}

std::vector<USB> Inola::GetUSBByDetail(int detailNum) {
  std::vector<USB> drives;
  for (const USB& drive : UsbParts)
    if (drive.detailNum == detailNum) drives.push_back(drive);
  return drives;
}

int Inola::GetFullDetailNum() {
  if (UsbParts.empty() || InolaDetails.size() != kDetailCount) return 0;
  std::array<int, kDetailCount> found{};
  for (const USB& drive : UsbParts) {
    if (!IsDetailNum(drive.detailNum)) continue;
    const auto d = static_cast<size_t>(drive.detailNum - 1);
    if (drive.isFind) ++found[d];
    if (found[d] >= InolaDetails[d].USBNum && !InolaDetails[d].isInstall) return drive.detailNum;
  }
  return 0;
}

int Inola::GetDialogNum() {
  if (UsbParts.empty()) return 0;
  int built = 0;
  for (const InolaDetail& detail : InolaDetails) built += detail.isInstall ? 1 : 0;
  return built + 1;
}

int Inola::GetAllFindUsbNum() {
  int found = 0;
  for (const USB& drive : UsbParts) found += drive.isFind ? 1 : 0;
  return found;
}

int Inola::GetPositionInHub(const USB& usb) {
  int before = 0;
  for (const USB& drive : UsbParts) {
    if (drive.detailNum != usb.detailNum) continue;
    if (drive.levelNum == usb.levelNum) return before;
    ++before;
  }
  return before;
}

std::string Inola::DetailName(int detailNum) {
  return IsDetailNum(detailNum) ? engine::Localization::Get(DetailTerm(detailNum)) : std::string();
}

engine::Color Inola::DetailColor(int detailNum) {
  // The details' own colours, far apart in hue and alternating in brightness, so that neighbours
  // in the hubs never look alike; a quest screen may bring colours of its own.
  static constexpr std::array<uint32_t, kDetailCount> kPalette = {
      0xf26d6d, 0x37c661, 0xa943f2, 0xc6b959, 0x43d5f2, 0xc63785, 0x8ef26d, 0x3d37c6,
      0xf27e43, 0x59c69e, 0xe343f2, 0xa8c637, 0x6daff2, 0xc63755, 0x43f252, 0x8259c6,
      0xf2b843, 0x37c6c1, 0xf26dd0, 0x78c637, 0x4360f2, 0xc66759, 0x43f28d, 0x9d37c6,
      0xf1f26d, 0x379cc6, 0xf2438b, 0x66c659, 0x6143f2, 0xc67937, 0x6df2d1};
  if (!IsDetailNum(detailNum)) return engine::Color{};
  const auto index = static_cast<size_t>(detailNum - 1);
  if (index < DetailColors.size()) return DetailColors[index];
  const uint32_t rgb = kPalette[index];
  constexpr float kByte = 255;
  return engine::Color(static_cast<float>((rgb >> 16) & 0xff) / kByte,
                       static_cast<float>((rgb >> 8) & 0xff) / kByte, static_cast<float>(rgb & 0xff) / kByte);
}

std::string Inola::DetailsText() {
  std::vector<bool> flags;
  flags.reserve(std::size(InolaDetails));
  for (const InolaDetail& detail : InolaDetails) flags.push_back(detail.isInstall);
  std::string text;
  for (size_t i = 0; i < flags.size(); ++i) text += (i ? "," : "") + std::string(flags[i] ? "1" : "0");
  return text;
}

std::string Inola::UsbPartsText() {
  std::string text;
  for (size_t i = 0; i < UsbParts.size(); ++i) {
    const USB& drive = UsbParts[i];
    text += fmt::format("{}{}|{}|{}|{}", i ? "," : "", drive.detailNum, drive.levelNum, drive.levelDeep,
                        drive.isFind ? 1 : 0);
  }
  return text;
}

bool Inola::IsSavedPlacement(std::string_view usbParts) { return Logic::Split(usbParts, ',').size() >= 2; }

void Inola::ReadSaved(std::string_view details, std::string_view usbParts) {
  if (InolaDetails.empty()) SetDetails();
  if (UsbParts.size() != kUsbCount) SetUSBParts();
  const auto flags = Logic::Split(details, ',');
  for (size_t d = 0; d < flags.size() && d < InolaDetails.size(); ++d)
    if (const auto flag = saved_list::ParseInt(flags[d]); flag && (*flag == 0 || *flag == 1))
      InolaDetails[d].isInstall = *flag == 1;
  const auto owners = DetailOfPlace();
  const auto drives = Logic::Split(usbParts, ',');
  for (size_t n = 0; n < drives.size() && n < UsbParts.size(); ++n)
    ReadDrive(drives[n], owners[n], UsbParts[n]);
}
