#include <charconv>
#include <string>
#include <vector>

#include "collections/achiv.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "store/firebase_manager.h"

namespace {

// The key's spelling is the established one.
constexpr const char* kPassedKey = "analyitics_passed_achivs";

// One slot per achievement: the highest grade already reported. An entry that is not a number
// (a damaged list) reads as 0, and entries past the table are dropped.
std::vector<int> ReadPassed(size_t count) {
  std::vector<int> slots(count, 0);
  const std::string text = engine::Preferences::GetString(kPassedKey, "");
  size_t slot = 0;
  for (size_t start = 0; start <= text.size() && slot < count; ++slot) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    if (auto [ptr, error] = std::from_chars(first, last, value); error == std::errc() && ptr == last)
      slots[slot] = value;
    start = end + 1;
  }
  return slots;
}

void WritePassed(const std::vector<int>& slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) text += (i ? "," : "") + std::to_string(slots[i]);
  engine::Preferences::SetString(kPassedKey, text);
}

// "Achievement_Get" for one grade (1-based) of an achievement: paid in crystals when the grade's
// crystal reward is positive, else in gold.
void SendGrade(const AchiveType& achievement, int grade, const char* state) {
  const auto index = static_cast<size_t>(grade - 1);
  const int crystals = index < achievement.aCrystall.size() ? achievement.aCrystall[index] : 0;
  const int gold = index < achievement.aGold.size() ? achievement.aGold[index] : 0;
  const bool paysCrystals = crystals > 0;
  engine::Analytics::Current().LogEvent("Achievement_Get",
                                        {{"ID", std::string(Achiv::AliasName(achievement.alias))},
                                         {"Grade", int64_t{grade}},
                                         {"State", std::string(state)},
                                         {"Type", std::string(paysCrystals ? "Crystal" : "Gold")},
                                         {"Amount", int64_t{paysCrystals ? crystals : gold}}});
}

}  // namespace

void FirebaseManager::SendAcceptAchive(const AchiveType& achievement) {
  // The grade was raised when its reward was taken: the taken one is the grade before.
  const int taken = achievement.currLevel - 1;
  if (taken >= 1 && taken <= achievement.GradeCount()) SendGrade(achievement, taken, "Accepted");
  CheckPassedAchiveAndSend();
}

void FirebaseManager::CheckPassedAchiveAndSend() {
  std::vector<int> passed = ReadPassed(Achiv::achivs.size());
  for (size_t i = 0; i < Achiv::achivs.size(); ++i) {
    const AchiveType& achievement = Achiv::achivs[i];
    const int grade = achievement.currLevel;
    if (grade < 1 || grade > achievement.GradeCount()) continue;
    const auto index = static_cast<size_t>(grade - 1);
    if (achievement.currProgress < achievement.aTargets[index] || passed[i] >= grade) continue;
    SendGrade(achievement, grade, "Passed");
    passed[i] = grade;
  }
  WritePassed(passed);
}
