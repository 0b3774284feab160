/*
 * Builds the table of heroes and answers the questions put to it: what the next level costs, how
 * large the damage bonus is, whether a level or perk is within reach. The table is static, so its
 * methods work without a screen object. Experience, price and bonus are derived from the hero's
 * level on each call, so raising the level is enough to change them.
 */
#include <cmath>

#include <fmt/format.h>

#include "collections/heroes.h"
#include "core/fight_mode.h"
#include "core/global_vars.h"
#include "enemies/baza.h"
#include "global_map/attack_manager.h"
#include "platform/base/numbers.h"
#include "platform/text/localization.h"

namespace {

// The applied bonus grows more slowly with the level than the one shown on the heroes screen.
constexpr float kAppliedLevelShare = 0.7f;
constexpr float kShownLevelShare = 0.9f;
constexpr float kPercent = 100;
// A level already won at its best, and the attacked sector's fight, credit a tenth.
constexpr float kReplayShare = 0.1f;
constexpr int kBestHealth = 100;
constexpr int kBestEscape = 10;
constexpr float kEscapeBarrels = 10;

// Does no range check: hero 0 would wrap to the largest size_t, so numbers from outside go through
// ValidHero or an equal test first.
size_t Index(int heroNum) { return static_cast<size_t>(heroNum - 1); }

bool ValidHero(int heroNum) { return heroNum >= 1 && heroNum <= Heroes::kHeroCount; }

std::string PerkTerm(int heroNum, int slot) { return fmt::format("hero_perks_{}_{}", heroNum, slot); }

float Level(int heroNum) { return static_cast<float>(Heroes::heroes[Index(heroNum)].level); }

// Levels count from 1, so level 1 is results[0]. A level beyond the stored list counts as result
// 0.
int StoredResult(const std::vector<int>& results, int level) {
  const auto index = static_cast<size_t>(level - 1);
  return level >= 1 && index < results.size() ? results[index] : 0;
}

// The attacked sector's normal fight of today.
bool IsAttackFight() {
  return AttackManager::AttackLevelNum != 0 && GlobalVars::FightMode == FightMode::Normal &&
         GlobalVars::CurrLevel == AttackManager::AttackLevelNum;
}

}  // namespace

void Heroes::SetHeroes() {
  for (int h = 1; h <= kHeroCount; ++h) {
    Hero& hero = heroes[Index(h)];
    hero = Hero{};
    // The name must be set before ReLang below, which returns at once while the first hero's name
    // is empty.
    hero.name = Name(h);
    for (int slot = 0; slot < PERK_NUM; ++slot)
      hero.perks[static_cast<size_t>(slot)].price = kPerkPrices[Index(h)][static_cast<size_t>(slot)];
  }
  ReLang();
}

void Heroes::ReLang() {
  if (!IsBuilt()) return;
  for (int h = 1; h <= kHeroCount; ++h) {
    Hero& hero = heroes[Index(h)];
    hero.name = Name(h);
    hero.info = engine::Localization::Get(kInfoTerms[Index(h)]);
    for (int slot = 0; slot < PERK_NUM; ++slot)
      hero.perks[static_cast<size_t>(slot)].info = engine::Localization::Get(PerkTerm(h, slot));
  }
}

std::string Heroes::Name(int heroNum) {
  if (heroNum < 1 || heroNum > kHeroCount) return {};
  return engine::Localization::Get(kNameTerms[Index(heroNum)]);
}

// Compares with the untranslated kNames, so a name returned by Name may not match.
int Heroes::NumberOf(std::string_view name) {
  for (int h = 1; h <= kHeroCount; ++h)
    if (name == kNames[Index(h)]) return h;
  return 0;
}

int Heroes::GetTotalExp(int heroNum) {
  const size_t h = Index(heroNum);
  // Hero 1 needs 50 at level 0 and 50 x 1.094 = 54.7, rounded to 55, at level 1.
  return engine::Round(startNumExp[h] * std::pow(expKoef[h], Level(heroNum)));
}

int Heroes::GetCurrPrice(int heroNum) {
  const size_t h = Index(heroNum);
  return engine::Round(startPrice[h] * std::pow(priceKoef[h], Level(heroNum)));
}

float Heroes::GetDamageKoef(int heroNum) {
  const size_t h = Index(heroNum);
  // Hero 1 at level 10: 8 + 1.6 x 10 x 0.7 = 19.2, rounded to 19, gives the factor 1.19.
  const float percent = startProcent[h] + procentKoef[h] * Level(heroNum) * kAppliedLevelShare;
  return static_cast<float>(engine::Round(percent)) / kPercent + 1;
}

float Heroes::ShownPercent(int heroNum) {
  const size_t h = Index(heroNum);
  constexpr float kTenths = 10;
  const float percent = startProcent[h] + procentKoef[h] * Level(heroNum) * kShownLevelShare;
  // Scaling by ten before rounding keeps one digit: hero 1 at level 3 has 12.32, which becomes 123
  // and then 12.3.
  return engine::RoundToFloat(percent * kTenths) / kTenths;
}

std::string Heroes::GetCurrProcent(int heroNum) {
  return engine::Localization::Decimal(ShownPercent(heroNum), kShownPercentDigits);
}

float Heroes::GetLevelKoef() {
  const int level = GlobalVars::CurrLevel;
  // The max keeps the division valid while MaxLastLevel is 0.
  const float base = static_cast<float>(level) / static_cast<float>(std::max(1, GlobalVars::MaxLastLevel));
  float share = base;
  switch (GlobalVars::FightMode) {
    case FightMode::Normal:
    case FightMode::Night: {
      const auto& results =
          GlobalVars::FightMode == FightMode::Normal ? GlobalVars::levels_normal : GlobalVars::levels_night;
      const int stored = StoredResult(results, level);
      // Only the improvement over the stored result counts: 60 before and 85 now give 0.25. At a
      // stored 100 no improvement is left, so a tenth of the base is used.
      share = stored == kBestHealth ? share * kReplayShare
                                    : static_cast<float>(Baza::GetCurrPercent() - stored) / kPercent;
      break;
    }
    case FightMode::Escape: {
      const int stored = StoredResult(GlobalVars::levels_escape, level);
      share = stored == kBestEscape ? share * kReplayShare
                                    : (Baza::GetArmor() - static_cast<float>(stored)) / kEscapeBarrels;
      break;
    }
    default: break;
  }
  if (IsAttackFight()) share = kReplayShare;
  // A result no better than the stored one gives zero or less, which would take experience away.
  // Level 5 of 20 then credits 0.25 x 0.1 = 0.025.
  if (share <= 0) share = base * kReplayShare;
  return share;
}

void Heroes::AddCollectExp() {
  const float share = GetLevelKoef();
  // CollectedExp is not cleared here, so a second call would credit the same fight again.
  for (size_t h = 0; h < heroes.size(); ++h) heroes[h].exp += engine::Round(share * CollectedExp[h]);
}

bool Heroes::CanLevelUp(int heroNum) {
  if (!ValidHero(heroNum)) return false;
  const Hero& hero = heroes[Index(heroNum)];
  // Gold is not part of this check; callers compare it with the price themselves.
  return hero.level >= 1 && hero.level < MAX_LEVEL && hero.exp >= GetTotalExp(heroNum);
}

bool Heroes::IsPerkOpen(int heroNum, int slot) {
  return ValidHero(heroNum) && slot >= 0 && slot < PERK_NUM &&
         heroes[Index(heroNum)].level >= kPerkLevelStep * (slot + 1);
}

bool Heroes::OpenHero(int heroNum) {
  // An opened hero is refused, so a repeated upgrade cannot throw its level back to 1.
  if (!ValidHero(heroNum) || heroes[Index(heroNum)].level != 0) return false;
  heroes[Index(heroNum)].level = 1;
  return true;
}
