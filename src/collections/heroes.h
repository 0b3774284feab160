#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// A perk of a hero, bought with gold once the hero is high enough.
struct HeroPerk {
  std::string info;
  int price = 0;
  bool isBuy = false;
  // The hero's level reaches the perk's unlock level; recomputed with the screen's marks.
  bool isUnblock = false;
};

// A hero: planted on a tower of its kind, it levels up with the experience of fights.
struct Hero {
  static constexpr int kPerkCount = 10;
  int level = 0;  // 0 = not opened yet
  int exp = 0;    // gathered towards the next level
  std::array<HeroPerk, kPerkCount> perks{};
  std::string name;
  std::string info;
};

class HeroesPerkWindow;

// The six heroes, index = tower kind - 1 (hero number = tower kind), their balance and the heroes
// screen of the global map, which shows one hero at a time, levels it and sells its perks.
class Heroes : public engine::Component {
  ENGINE_COMPONENT(Heroes)

 public:
  static constexpr int kHeroCount = 6;
  static constexpr int MAX_LEVEL = 100;
  static constexpr int PERK_NUM = Hero::kPerkCount;
  // Perk slot s opens at hero level kPerkLevelStep x (s + 1).
  static constexpr int kPerkLevelStep = 5;
  static constexpr const char* kTemplate = "collections/heroes";

  static inline std::array<Hero, kHeroCount> heroes{};
  // Experience gathered per hero in the running fight, not yet credited.
  static inline std::array<float, kHeroCount> CollectedExp{};

  // Per hero: experience for the first level and its growth per level.
  static constexpr std::array<float, kHeroCount> startNumExp = {50, 70, 30, 75, 35, 80};
  static constexpr std::array<float, kHeroCount> expKoef = {1.094f, 1.103f, 1.105f, 1.104f, 1.098f, 1.088f};
  // Per hero: the damage bonus in percent at level 0 and its growth per level.
  static constexpr std::array<float, kHeroCount> startProcent = {8, 9, 10, 7, 9, 13};
  static constexpr std::array<float, kHeroCount> procentKoef = {1.6f, 1.9f, 2.1f, 1.5f, 2.1f, 2.9f};
  // Per hero: the gold price of the first level and its growth per level.
  static constexpr std::array<float, kHeroCount> startPrice = {4, 5, 6, 7, 6, 8};
  static constexpr std::array<float, kHeroCount> priceKoef = {1.11f, 1.11f, 1.11f, 1.11f, 1.11f, 1.11f};
  // Per hero: the experience of a hit and of a killing hit.
  static constexpr std::array<std::array<float, 2>, kHeroCount> expPoint = {
      {{0.08f, 1}, {0.003f, 1}, {0.5f, 2}, {0.05f, 0.5f}, {0.5f, 2}, {0.5f, 2}}};
  static constexpr std::array<std::array<int, PERK_NUM>, kHeroCount> kPerkPrices = {{
      {20, 45, 100, 210, 430, 880, 1000, 1200, 3000, 5000},
      {25, 90, 180, 500, 550, 800, 1500, 2000, 3500, 5500},
      {10, 50, 320, 350, 580, 900, 1200, 1500, 4000, 10000},
      {60, 75, 200, 500, 1000, 1500, 1600, 2100, 6000, 10000},
      {15, 150, 180, 230, 500, 1000, 2000, 2500, 4000, 8000},
      {50, 150, 250, 300, 300, 500, 1500, 2500, 5000, 10000},
  }};
  // The names by which the research trees name a hero. Players see each name through its term:
  // the letters stay, but some languages write them in their own script.
  static constexpr std::array<const char*, kHeroCount> kNames = {"Pemrath", "Dorn Helsk",   "Vel Korra",
                                                                 "Fennick", "Tor Brannick", "Ulm Sarrow"};
  static constexpr std::array<const char*, kHeroCount> kNameTerms = {
      "HeroNamePemrath", "HeroNameDornHelsk",   "HeroNameVelKorra",
      "HeroNameFennick", "HeroNameTorBrannick", "HeroNameUlmSarrow"};
  static constexpr std::array<const char*, kHeroCount> kInfoTerms = {
      "HeroInfoPemrath", "HeroInfoDornHelsk",   "HeroInfoVelKorra",
      "HeroInfoFennick", "HeroInfoTorBrannick", "HeroInfoUlmSarrow"};
  // The research upgrade that opens each hero, by its title term.
  static constexpr std::array<const char*, kHeroCount> kOpeningUpgrades = {
      "up_ghouse_008", "up_minigun_015", "up_holo_009", "up_tank_030", "up_pvo_018", "up_azs_017"};
  static constexpr std::array<const char*, kHeroCount> kTowerTerms = {"Осадный дом", "Миниган", "Голограмма",
                                                                      "Танк",        "ПВО",     "АЗС"};

  // The hero shown on the screen, 1 to 6, and the perk slot last tapped.
  static inline int currSelected = 1;
  static inline int numberPerkBtn = 0;

  // The whole table anew: every hero at level 0, nothing bought, texts in the current language.
  static void SetHeroes();
  // Re-reads the translated texts; nothing while the table is not built.
  static void ReLang();
  static bool IsBuilt() { return !heroes[0].name.empty(); }
  // Hero `heroNum`'s name in the current language; empty outside 1 to 6.
  static std::string Name(int heroNum);
  // The hero that `name` (one of kNames) names, 1 to 6; 0 for any other text.
  static int NumberOf(std::string_view name);

  // The formulas of hero `heroNum` (1 to 6) at its current level.
  static int GetTotalExp(int heroNum);
  static int GetCurrPrice(int heroNum);
  // The factor applied to the damage of the tower that carries the hero.
  static float GetDamageKoef(int heroNum);
  // The shown bonus has one digit after the decimal mark.
  static constexpr int kShownPercentDigits = 1;
  // The bonus shown on the screen, in tenths of a percent; it grows faster than the applied one.
  static float ShownPercent(int heroNum);
  // That bonus as a number of the current language ("12.5", "12,5").
  static std::string GetCurrProcent(int heroNum);
  // The share of the fight's collected experience that a won fight credits.
  static float GetLevelKoef();
  // Credits the fight's experience to every hero (a won fight, not in survival).
  static void AddCollectExp();

  // Rule checks the buttons are shown by.
  static bool CanLevelUp(int heroNum);
  static bool IsPerkOpen(int heroNum, int slot);
  // A research upgrade opens the hero: level 1 when it was closed. True when it was.
  static bool OpenHero(int heroNum);

  // The screen.
  engine::Ref<engine::Text> nameTxt, infoTxt, levelTxt, experienceTxt, procentTxt, updPriceText, noPanelTxt;
  engine::Ref<engine::Image> experienceIndicator, perksBarLine;
  std::vector<engine::Ref<engine::Object>> heroSelecters;
  std::vector<engine::Ref<engine::Image>> heroImages;
  std::vector<engine::Ref<engine::Object>> heroIcos;
  std::vector<engine::Ref<engine::Object>> attentionIcos;
  std::vector<engine::Ref<engine::Image>> perkImages;
  std::vector<engine::Ref<engine::Object>> donePerkImages;
  std::vector<engine::Ref<engine::Object>> perkAtentionIcos;
  std::vector<engine::Ref<engine::Text>> numberTexts;
  // The perk icons of each hero, slot by slot; all six lists gathered in icoHeroesPerks.
  std::vector<engine::SpriteRef> icoHeroesPerks1, icoHeroesPerks2, icoHeroesPerks3, icoHeroesPerks4,
      icoHeroesPerks5, icoHeroesPerks6;
  std::array<std::vector<engine::SpriteRef>, kHeroCount> icoHeroesPerks;
  engine::Ref<engine::Object> updBtn, levelPanel, noPanel, lineToHero;
  engine::Ref<HeroesPerkWindow> heroesPerkWindow;
  engine::Ref<engine::Object> btnImprove;
  engine::Ref<engine::Image> icoperk;
  engine::Ref<engine::Text> perkPrice, perkInfo;
  // The price of the selected hero's next level, as shown.
  int currPrice = 0;
  std::array<std::string, kHeroCount> needs;
  // The screen was just opened from the main menu: the first selection plays no tab sound.
  bool isOpenedFromMenu = false;

  static void Describe(auto& type) {
    type.Field("nameTxt", &Heroes::nameTxt)
        .Field("infoTxt", &Heroes::infoTxt)
        .Field("levelTxt", &Heroes::levelTxt)
        .Field("experienceTxt", &Heroes::experienceTxt)
        .Field("procentTxt", &Heroes::procentTxt)
        .Field("updPriceText", &Heroes::updPriceText)
        .Field("noPanelTxt", &Heroes::noPanelTxt)
        .Field("experienceIndicator", &Heroes::experienceIndicator)
        .Field("perksBarLine", &Heroes::perksBarLine)
        .Field("heroSelecters", &Heroes::heroSelecters)
        .Field("heroImages", &Heroes::heroImages)
        .Field("heroIcos", &Heroes::heroIcos)
        .Field("attentionIcos", &Heroes::attentionIcos)
        .Field("perkImages", &Heroes::perkImages)
        .Field("donePerkImages", &Heroes::donePerkImages)
        .Field("perkAtentionIcos", &Heroes::perkAtentionIcos)
        .Field("numberTexts", &Heroes::numberTexts)
        .Field("icoHeroesPerks1", &Heroes::icoHeroesPerks1)
        .Field("icoHeroesPerks2", &Heroes::icoHeroesPerks2)
        .Field("icoHeroesPerks3", &Heroes::icoHeroesPerks3)
        .Field("icoHeroesPerks4", &Heroes::icoHeroesPerks4)
        .Field("icoHeroesPerks5", &Heroes::icoHeroesPerks5)
        .Field("icoHeroesPerks6", &Heroes::icoHeroesPerks6)
        .Field("updBtn", &Heroes::updBtn)
        .Field("levelPanel", &Heroes::levelPanel)
        .Field("noPanel", &Heroes::noPanel)
        .Field("lineToHero", &Heroes::lineToHero)
        .Field("heroesPerkWindow", &Heroes::heroesPerkWindow)
        .Field("btnImprove", &Heroes::btnImprove)
        .Field("icoperk", &Heroes::icoperk)
        .Field("perkPrice", &Heroes::perkPrice)
        .Field("perkInfo", &Heroes::perkInfo)
        .Handler("Select", &Heroes::Select)
        .Handler("ClickOnPerk", &Heroes::ClickOnPerk)
        .Handler("OnUpdBtn", &Heroes::OnUpdBtn)
        .Handler("OnUpdPerkBtn", &Heroes::OnUpdPerkBtn)
        .Handler("Close", &Heroes::Close);
  }

  // Opens the heroes screen on `canvas` (made from its template the first time) and fills it.
  static Heroes* Show(engine::Object& canvas);
  // Fills the screen for the hero last selected.
  void SetParams();
  void Select(int num);
  void CheckAttentions();
  void FillnumbertxtUp(int num);
  void ClickOnPerk(int num);
  void OnUpdBtn();
  void OnUpdPerkBtn();
  void ShowDone(int slot);
  void Close();

  static inline Heroes* instance = nullptr;

 protected:
  void Created() override;
  void Destroyed() override;

 private:
  void FillPerkSlots(const Hero& hero, int num);
  void AfterPurchase();
};
