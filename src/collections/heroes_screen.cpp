/*
 * Fills the heroes screen from the static hero table and carries out its purchases. Show reuses or
 * creates the screen, SetParams prepares the data, and Select redraws it for one hero. A tap on a
 * perk remembers its slot in numberPerkBtn for the buy button, which has no argument of its own.
 * Both kinds of purchase change gold and hero first, redraw, and then meet in AfterPurchase, which
 * saves and refreshes the badges.
 */
#include "collections/achiv.h"
#include "collections/achiv_gpgs.h"
#include "collections/collection_hooks.h"
#include "collections/heroes.h"
#include "collections/heroes_perk_window.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/templates.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "store/firebase_manager.h"

ENGINE_REGISTER(Heroes);
ENGINE_REGISTER(HeroesPerkWindow);

namespace {

constexpr int kNoLineHero = 4;
// Equals the level at which the last perk slot opens: 5 x 10 slots. The bar has to follow if the
// step or the slot count changes.
constexpr float kBarFullLevel = 50;
constexpr float kBarEarlyShare = 0.5f;
constexpr float kBarStepBack = 0.05f;
constexpr int kBarEarlyLevel = 5;
const engine::Color kLockedPerk{65 / 255.0f, 65 / 255.0f, 65 / 255.0f, 1};
const engine::Color kLockedLabel{113 / 255.0f, 103 / 255.0f, 46 / 255.0f, 1};
const engine::Color kOpenLabel{1, 0.86f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};
// A hero not yet opened shows as a dim figure on its card: the player sees who waits, not a hole.
const engine::Color kLockedPortrait{0.2f, 0.22f, 0.28f, 1};
constexpr float kBadgePulseScale = 0.8f;
constexpr float kBadgePulseSeconds = 0.2f;
// Keep this odd: the blink's last step is kDoneBlinks - 1, and only an even step leaves the mark
// shown.
constexpr int kDoneBlinks = 7;
constexpr float kDoneBlinkSeconds = 0.1f;

size_t Index(int heroNum) { return static_cast<size_t>(heroNum - 1); }

// A reference that finds no object is skipped, here and in the two helpers below, so a screen
// element that is absent does not stop the rest from being filled.
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* found = object.TryGet()) found->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* found = text.TryGet()) found->SetText(value);
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* found = image.TryGet()) found->SetFillAmount(amount);
}

// A badge shown pulsing, or hidden; stopped and at scale 1 first either way.
void Pulse(const engine::Ref<engine::Object>& badge, bool shown) {
  engine::Object* object = badge.TryGet();
  if (!object) return;
  // CheckAttentions calls this again and again for the same badge. Without the stop and the reset,
  // endless tweens would pile up and a new pulse would start from a half-shrunk scale.
  engine::Tweens::Kill(*object);
  object->transform().SetLocalScale({1, 1, 1});
  object->SetActive(shown);
  if (shown)
    engine::Tweens::Scale(object->transform(), {kBadgePulseScale, kBadgePulseScale, 1}, kBadgePulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// Level 3 gives 3 / 50 x 0.5 = 0.03 and level 50 gives 1 - 0.05 = 0.95; only levels above 50 fill
// the bar. Both formulas give 0.05 at level 5, so the bar does not jump there.
float PerkBar(int level) {
  if (level < kBarEarlyLevel) return static_cast<float>(level) / kBarFullLevel * kBarEarlyShare;
  if (level <= static_cast<int>(kBarFullLevel))
    return static_cast<float>(level) / kBarFullLevel - kBarStepBack;
  return 1;
}

// Relies on isUnblock, so CheckAttentions must have refreshed that flag for the hero's current
// level first.
bool PerkAffordable(const HeroPerk& perk) {
  return !perk.isBuy && perk.isUnblock && GlobalVars::GoldNum >= perk.price;
}

bool LevelAffordable(int heroNum) {
  // Works out the price for the given hero, because currPrice belongs only to the hero on the
  // screen.
  return Heroes::CanLevelUp(heroNum) && GlobalVars::GoldNum >= Heroes::GetCurrPrice(heroNum);
}

}  // namespace

// Writes through ico, price and info, so ClickOnPerk assigns those references before calling it.
void HeroesPerkWindow::SetStartParams(const engine::SpriteRef& icon, const std::string& priceText,
                                      const std::string& infoText) {
  engine::log::Debug("HeroPerkW SetStart");
  if (engine::Image* image = ico.TryGet()) image->sprite = icon;
  if (engine::Text* text = price.TryGet()) text->SetText(priceText);
  if (engine::Text* text = info.TryGet()) text->SetText(infoText);
}

Heroes* Heroes::Show(engine::Object& canvas) {
  Heroes* screen = instance;
  if (!screen) {
    engine::Object* made = engine::Templates::Instantiate(kTemplate, &canvas);
    if (!made) {
      engine::log::Error("the heroes screen cannot be made: {}", engine::Templates::LastError());
      return nullptr;
    }
    screen = made->GetComponent<Heroes>();
  }
  // Reached with null when the template was made but carries no Heroes component.
  if (!screen) return nullptr;
  screen->object().SetActive(true);
  // Must be set before SetParams, whose call to Select reads the flag and clears it.
  screen->isOpenedFromMenu = true;
  screen->SetParams();
  return screen;
}

void Heroes::Created() { instance = this; }

void Heroes::Destroyed() {
  // Clears the pointer only if it still names this screen, so a newer one that has taken its place
  // stays reachable.
  if (instance == this) instance = nullptr;
}

void Heroes::Close() {
  AFX::Play(SoundType::Click);
  if (HeroesPerkWindow* window = heroesPerkWindow.TryGet()) window->object().SetActive(false);
  // The screen is only hidden; instance still points to it, and the next Show activates it again.
  object().SetActive(false);
  if (SmallWindowsClass::mainMenuClose) SmallWindowsClass::mainMenuClose();
}

void Heroes::SetParams() {
  engine::log::Debug("Heroes SetParams");
  // Everything below reads the hero table, so it is loaded here if nothing has built it yet.
  if (!IsBuilt()) PrefsM::LoadHeroes();
  // Gathered before Select, because FillPerkSlots looks the icons up by hero index.
  icoHeroesPerks = {icoHeroesPerks1, icoHeroesPerks2, icoHeroesPerks3,
                    icoHeroesPerks4, icoHeroesPerks5, icoHeroesPerks6};
  if (HeroesPerkWindow* window = heroesPerkWindow.TryGet()) window->object().SetActive(false);
  for (Hero& hero : heroes)
    if (hero.level >= MAX_LEVEL) {
      // A stored level of 103 becomes 100, and experience left over at the cap is dropped since no
      // further level can use it.
      hero.level = MAX_LEVEL;
      hero.exp = 0;
    }
  // Also needed before Select, which prints the opening upgrade's title for a closed hero.
  for (int h = 1; h <= kHeroCount; ++h)
    needs[Index(h)] = engine::Localization::Get(kOpeningUpgrades[Index(h)]);
  Select(std::clamp(currSelected, 1, kHeroCount));
  CheckAttentions();
}

// Hero numbers run from 1 to 6; any other is ignored and the current selection stays. Purchases of
// a level call this too, to redraw the hero with its new values.
void Heroes::Select(int num) {
  if (num < 1 || num > kHeroCount) return;
  currSelected = num;
  const size_t index = Index(num);
  if (index < attentionIcos.size()) SetShown(attentionIcos[index], false);
  SetShown(lineToHero, num != kNoLineHero);
  for (size_t h = 0; h < static_cast<size_t>(kHeroCount); ++h) {
    const bool selected = h == index;
    if (h < heroSelecters.size()) SetShown(heroSelecters[h], selected);
    if (h < heroImages.size())
      if (engine::Image* image = heroImages[h].TryGet()) image->object().SetActive(selected);
    if (h < heroIcos.size()) SetShown(heroIcos[h], !selected);
  }
  const Hero& hero = heroes[index];
  SetText(nameTxt, hero.name);
  SetText(infoTxt, hero.info);
  FillnumbertxtUp(num);
  // The list of pictures may be shorter than the heroes, so picture can be null and is tested
  // before each use.
  engine::Image* picture = index < heroImages.size() ? heroImages[index].TryGet() : nullptr;
  if (hero.level == 0) {
    SetShown(levelPanel, false);
    SetShown(noPanel, true);
    if (picture) picture->color = kLockedPortrait;
    SetFill(perksBarLine, 0);
    SetText(noPanelTxt,
            engine::Localization::WithColon(engine::Localization::Get("Чтобы открыть героя нужно изучить")) +
                "\n\"" + needs[index] + "\"\n" +
                engine::Localization::LabelValue(
                    engine::Localization::ToUpper(engine::Localization::Get("Башня")),
                    engine::Localization::Get(kTowerTerms[index])));
  } else {
    SetShown(levelPanel, true);
    SetShown(noPanel, false);
    SetText(levelTxt, std::to_string(hero.level));
    SetFill(perksBarLine, PerkBar(hero.level));
    const int total = GetTotalExp(num);
    if (hero.level >= MAX_LEVEL) {
      SetText(experienceTxt, "-");
      SetFill(experienceIndicator, 1);
      SetShown(updBtn, false);
    } else {
      SetText(experienceTxt, std::to_string(hero.exp) + "/" + std::to_string(total));
      // Fights add experience without raising the level, so it can exceed the need: 80 of 55 would
      // be 1.45 and is capped at a full bar.
      SetFill(experienceIndicator, std::min(1.0f, static_cast<float>(hero.exp) / static_cast<float>(total)));
      // Depends on experience alone. With too little gold the button still shows, and tapping it
      // leads to the shop.
      SetShown(updBtn, hero.exp >= total);
    }
    SetText(procentTxt,
            engine::Localization::Percent(ShownPercent(num), kShownPercentDigits, engine::PlusSign::Shown));
    // Kept in the field because OnUpdBtn charges this amount, so the player pays the price on
    // display.
    currPrice = GetCurrPrice(num);
    SetText(updPriceText, GlobalVars::NumberSplit(currPrice));
    if (picture) picture->color = kWhite;
  }
  FillPerkSlots(hero, num);
  if (!isOpenedFromMenu) AFX::Play(SoundType::Tab);
  isOpenedFromMenu = false;
  // Decides again on the badge hidden at the top: it returns if the hero still has something
  // affordable.
  CheckAttentions();
}

void Heroes::FillPerkSlots(const Hero& hero, int num) {
  const auto& icons = icoHeroesPerks[Index(num)];
  for (size_t slot = 0; slot < static_cast<size_t>(PERK_NUM); ++slot) {
    // Asks IsPerkOpen and not the perk's isUnblock, which Select refreshes only afterwards through
    // CheckAttentions.
    const bool open = IsPerkOpen(num, static_cast<int>(slot));
    if (slot < perkImages.size())
      if (engine::Image* image = perkImages[slot].TryGet()) {
        if (slot < icons.size()) image->sprite = icons[slot];
        image->color = open ? kWhite : kLockedPerk;
      }
    if (slot < donePerkImages.size()) SetShown(donePerkImages[slot], open && hero.perks[slot].isBuy);
  }
}

void Heroes::FillnumbertxtUp(int num) {
  const int level = heroes[Index(num)].level;
  for (size_t slot = 0; slot < numberTexts.size(); ++slot) {
    engine::Text* label = numberTexts[slot].TryGet();
    if (!label) continue;
    const int unlock = kPerkLevelStep * (static_cast<int>(slot) + 1);
    label->SetText(std::to_string(unlock));
    // At level 12 the labels 5 and 10 are lit and 15 stays dim; a label lights up on reaching its
    // level exactly.
    label->color = unlock > level ? kLockedLabel : kOpenLabel;
    label->italic = false;
    label->bold = false;
  }
}

// Goes through all heroes, not just the selected one, since gold is shared and one purchase can
// put out badges elsewhere.
void Heroes::CheckAttentions() {
  for (int h = 1; h <= kHeroCount; ++h) {
    Hero& hero = heroes[Index(h)];
    bool affordable = LevelAffordable(h);
    for (int slot = 0; slot < PERK_NUM; ++slot) {
      HeroPerk& perk = hero.perks[static_cast<size_t>(slot)];
      // Set before the test below and outside its short circuit, so every slot is refreshed even
      // once something affordable has been found.
      perk.isUnblock = hero.level >= kPerkLevelStep * (slot + 1);
      affordable = affordable || PerkAffordable(perk);
    }
    if (Index(h) < attentionIcos.size()) Pulse(attentionIcos[Index(h)], affordable);
  }
  const Hero& selected = heroes[Index(currSelected)];
  for (size_t slot = 0; slot < perkAtentionIcos.size() && slot < selected.perks.size(); ++slot)
    Pulse(perkAtentionIcos[slot], PerkAffordable(selected.perks[slot]));
}

void Heroes::OnUpdBtn() {
  AFX::Play(SoundType::Click);
  const int num = currSelected;
  // The button is shown only when the level may be bought; a repeated tap must not pay twice.
  if (!CanLevelUp(num)) return;
  if (GlobalVars::GoldNum < currPrice) {
    CollectionHooks::OpenMenuState("shop_gold");
    return;
  }
  Hero& hero = heroes[Index(num)];
  GlobalVars::GoldNum -= currPrice;
  // Must be read before the level goes up, because the need grows with it. Hero 1 at level 1 with
  // 60 experience pays 55 and starts level 2 with 5.
  const int total = GetTotalExp(num);
  hero.level += 1;
  hero.exp -= total;
  Achiv::CountHeroLevel(num, hero.level);
  // Recomputes the price, the need and the button for the new level; without it currPrice would
  // still hold the old price at the next tap.
  Select(num);
  AfterPurchase();
  FirebaseManager::SendHeroLevelUp(num, hero.level);
}

void Heroes::ClickOnPerk(int num) {
  // Perk slots count from 0, unlike hero numbers.
  if (num < 0 || num >= PERK_NUM) return;
  numberPerkBtn = num;
  HeroesPerkWindow* window = heroesPerkWindow.TryGet();
  if (!window) return;
  const HeroPerk& perk = heroes[Index(currSelected)].perks[static_cast<size_t>(num)];
  window->object().SetActive(true);
  // Points the window at the text and image references held by the screen; SetStartParams below
  // writes through them.
  window->ico = icoperk;
  window->price = perkPrice;
  window->info = perkInfo;
  const auto& icons = icoHeroesPerks[Index(currSelected)];
  window->SetStartParams(
      static_cast<size_t>(num) < icons.size() ? icons[static_cast<size_t>(num)] : engine::SpriteRef{},
      std::to_string(perk.price), perk.info);
  SetShown(btnImprove, IsPerkOpen(currSelected, num) && !perk.isBuy);
}

void Heroes::OnUpdPerkBtn() {
  const int slot = numberPerkBtn;
  HeroPerk& perk = heroes[Index(currSelected)].perks[static_cast<size_t>(slot)];
  // Tests the rules again at the moment of payment: after the first tap isBuy is set, so a second
  // one costs nothing.
  if (perk.isBuy || !IsPerkOpen(currSelected, slot)) return;
  if (GlobalVars::GoldNum < perk.price) {
    CollectionHooks::OpenMenuState("shop_gold");
    return;
  }
  GlobalVars::GoldNum -= perk.price;
  perk.isBuy = true;
  if (HeroesPerkWindow* window = heroesPerkWindow.TryGet()) window->Close();
  // The level has not changed, so redrawing the slots is enough. ShowDone comes after it, as the
  // redraw would otherwise override the state of the blinking mark.
  FillPerkSlots(heroes[Index(currSelected)], currSelected);
  ShowDone(slot);
  AfterPurchase();
  FirebaseManager::SendHeroPerk(currSelected, slot);
}

// Call it only after gold and hero have been changed, because the saves below are meant to store
// the new state.
void Heroes::AfterPurchase() {
  AchivGPGS::CheckHeroes();
  Achiv::SaveAchivs();
  CollectionHooks::WalletChanged();
  PrefsM::SaveHeroes();
  PrefsM::SaveResources();
  CollectionHooks::BadgesChanged();
  CheckAttentions();
  GlobalSaveManager::SaveGame(false);
  AFX::Play(SoundType::MoneyPay);
  AFX::Play(SoundType::HeroLevelUp);
}

void Heroes::ShowDone(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= donePerkImages.size()) return;
  engine::Ref<engine::Object> mark = donePerkImages[static_cast<size_t>(slot)];
  SetShown(mark, true);
  engine::Sequence blink = engine::Tweens::NewSequence();
  // Steps 1 to 6 follow at 0.1 second each: odd ones hide the mark, even ones show it, so it ends
  // visible after 0.6 seconds. The callback holds its own copy of the reference and looks the
  // object up at each step.
  for (int step = 1; step < kDoneBlinks; ++step)
    blink.AppendInterval(kDoneBlinkSeconds).AppendCallback([mark, step] { SetShown(mark, step % 2 == 0); });
  blink.SetTarget(*this);
}
