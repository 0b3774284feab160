/*
 * Fills the tower panel from a Weapon and passes the panel's buttons on to the HUD and the map.
 * RefreshUpdPanel stores the tower in currWeap and picks one view: a support building, the
 * agerichon before activation, the hologram or an attacking tower. SetUpdatePanelSize,
 * BoostByFriend and RemoveWeapon then work on that stored pointer and return at once while it is
 * null. Each bar is a fraction of a maximum, and its shadow is the same fraction after the next
 * upgrade. Upgrading and converting are left to UIManager, so the money is read here for colours
 * but not spent.
 */
#include "fight_ui/update_window.h"

#include <fmt/format.h>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "core/afx.h"
#include "core/global_vars.h"
#include "core/glu.h"
#include "fight_ui/ui_manager.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/text/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "towers/kinds/hologram.h"
#include "towers/weapon.h"

ENGINE_REGISTER(UpdateWindow);

namespace {

using W = Weapon::WName;

// The short word for a level carries its own full stop: not every language shortens it.
constexpr const char* kLevelTerm = "Уровень сокращение";
// Localization keys for the caption of the third bar, which shows the rate of an attacking tower
// but the freeze of a hologram.
constexpr const char* kRateTerm = "Скоростр";
constexpr const char* kFreezeTerm = "Заморозка";
// The rate bar's scale: a reload this many ticks longer than the quickest still shows.
constexpr float kRateBarOffset = 4;
// The panel's share of the screen height: with 1000 pixels of height it is 700 tall in landscape
// and 400 in portrait.
constexpr float kLandscapeHeight = 0.7f;
constexpr float kPortraitHeight = 0.4f;
constexpr float kTutorPulseScale = 1.1f;
constexpr float kTutorPulseSeconds = 0.2f;
constexpr float kFriendBlinkSeconds = 0.1f;
// Even, so that the yoyo fade to 0 ends with the text visible again.
constexpr int kFriendBlinkLoops = 6;
// The upgrade button's picture and caption, which grey out with its face.
constexpr std::string_view kUpgradeGlyph = "Glyph";
constexpr std::string_view kUpgradeLabel = "Label";

// Name terms and pictures by kind - 1.
struct KindLook {
  // A localization key, not text to show as it is.
  const char* term;
  const char* icon;
};
// The order must follow the numeric values of Weapon::WName, which start at 1 here: value 2 reads
// the second row. A new kind needs its row at the matching place.
constexpr KindLook kKinds[] = {
    {"Осадный дом", "icon/tower/ghouse"},
    {"Миниган", "icon/tower/minigun"},
    {"Голограмма", "icon/tower/hologram"},
    {"Танк", "icon/tower/tank"},
    {"ПВО", "icon/tower/pvo"},
    {"АЗС", "icon/tower/azs"},
    {"Бульдозер", "icon/tower/buldozer"},
    {"Радар", "icon/tower/radar"},
    {"Нефтяной насос", "icon/tower/oilpump"},
    {"Катана", "icon/tower/katana"},
    {"agerichon", "icon/tower/agerichon"},
};

void Show(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

// Switches the whole object that carries the component, so its children go with it.
template <typename T>
void Show(const engine::Ref<T>& component, bool isShown) {
  if (component) component->object().SetActive(isShown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

// Money equal to the price counts as enough, in agreement with the test ShowUpgrade passes to
// TintUpgrade.
void ColourPrice(const engine::Ref<engine::Text>& text, int price) {
  if (text)
    text->color =
        Map::hexToColor(Fight::money < price ? UpdateWindow::kPriceRefused : UpdateWindow::kPriceAffordable);
}

// An upgrade the money cannot pay yet looks disabled, as the HUD's other unaffordable buttons do.
// It still takes the tap, which answers with the not-enough-money feedback.
void TintUpgrade(const engine::Ref<engine::Button>& button, bool isAffordable) {
  if (!button) return;
  // The tint replaces the colour instead of multiplying it, so white must be set again once the
  // money suffices.
  const engine::Color tint =
      isAffordable ? engine::Color(1, 1, 1, 1) : Map::hexToColor(UIManager::kDisabledButton);
  engine::Object& face = button->object();
  if (auto* image = face.GetComponent<engine::Image>()) image->color = tint;
  if (engine::Object* glyph = face.Find(kUpgradeGlyph))
    if (auto* picture = glyph->GetComponent<engine::Image>()) picture->color = tint;
  // The caption takes just the alpha and keeps its own colour, while the face and the picture take
  // the whole tint.
  if (engine::Object* label = face.Find(kUpgradeLabel))
    if (auto* text = label->GetComponent<engine::Text>()) text->color.rgba.a = tint.rgba.a;
}

void SetInteractable(const engine::Ref<engine::Object>& object, bool value) {
  if (!object) return;
  if (auto* button = object->GetComponent<engine::Button>()) button->SetInteractable(value);
}

std::string Upper(std::string_view term) {
  return engine::Localization::ToUpper(engine::Localization::Get(term));
}

// An empty result list counts as not won, which also covers a player with no results yet.
bool LevelOneWon() { return !GlobalVars::levels_normal.empty() && GlobalVars::levels_normal[0] != 0; }

}  // namespace

// Reaches parts that have no field of their own; a name that is not found is skipped.
void UpdateWindow::ShowChild(std::string_view name, bool isShown) {
  if (engine::Object* child = object().FindDeep(name)) child->SetActive(isShown);
}

// Keeps the numbers in bars together with the pictures. Values a view leaves at 0 empty their
// bars, so nothing stays from the tower shown before.
void UpdateWindow::SetBars(const Bars& values) {
  bars = values;
  SetFill(updDamageLine, values.damage);
  SetFill(updDamageLineShadow, values.damageShadow);
  SetFill(updRangeLine, values.range);
  SetFill(updRangeLineShadow, values.rangeShadow);
  SetFill(updRateLine, values.rate);
  SetFill(updRateLineShadow, values.rateShadow);
}

// Sets the common header first, then branches. The support and activation views return early, so
// whatever they need hidden or shown must be set before their return.
void UpdateWindow::RefreshUpdPanel(Weapon& weap) {
  if (!UIM) UIM = UIManager::instance;
  if (!fight) fight = Fight::instance;
  // Hidden up front because ShowFriendBonus only ever turns it on; the views that return early
  // leave it off.
  Show(friendIco, false);
  currWeap = &weap;
  SetText(sellPriceTxt, fmt::format("+{}", weap.cost));
  SetText(updateWeapLevel, fmt::format("{} {}", engine::Localization::Get(kLevelTerm), weap.level));
  Show(sellBtn, true);
  const int kind = static_cast<int>(weap.buildName);
  // A kind outside the table leaves the name and the picture unchanged.
  if (kind >= 1 && kind <= static_cast<int>(std::size(kKinds))) {
    SetText(updateWeapName, Upper(kKinds[kind - 1].term));
    if (towerIcon) towerIcon->sprite = engine::SpriteRef::Named(kKinds[kind - 1].icon);
  }
  // The agerichon cannot be sold, so the sale shown just above is taken back.
  if (weap.buildName == W::Agerichon) {
    Show(sellBtn, false);
    SetText(sellPriceTxt, "");
  }

  // Support buildings have no bars and no upgrades, so their level always reads 1.
  if (Weapon::IsDopBuilding(weap)) {
    Show(RedAndGreenPanel, false);
    Show(HoloPanel, false);
    Show(DollarBtn, false);
    Show(DollarNot, false);
    ShowChild("updatePanel", false);
    ShowChild("Rate", false);
    SetText(updateWeapLevel, fmt::format("{} {}", engine::Localization::Get(kLevelTerm), 1));
    return;
  }
  // The upgrade block was hidden by a support building's view; every other view has one.
  ShowChild("updatePanel", true);
  ShowChild("Rate", true);
  // Level 0 has to be caught here: the tables below are read at level - 1, which has no entry for
  // it.
  if (weap.buildName == W::Agerichon && weap.level == 0) {
    ShowAgerichonActivation(weap);
    return;
  }
  if (weap.buildName == W::Hologram) {
    ShowHologramBars(weap);
  } else {
    ShowAttackBars(weap);
  }
  // The step up from level 2 costs updCost[1]; a level outside the table gives price 0. With
  // WeaponCurrLevel at 3, a level 3 tower gets the maximum text instead of the button.
  ShowUpgrade(weap.level >= 1 && weap.level <= static_cast<int>(weap.updCost.size())
                  ? weap.updCost[static_cast<size_t>(weap.level - 1)]
                  : 0,
              weap.level < GlobalVars::WeaponCurrLevel);
  ShowFriendBonus(weap);
}

void UpdateWindow::ShowAttackBars(const Weapon& weap) {
  Show(RedAndGreenPanel, true);
  Show(HoloPanel, false);
  SetText(RateTxt, Upper(kRateTerm));
  // The agerichon is measured against its own longest range, the other towers against the shared
  // one.
  const float R = weap.buildName == W::Agerichon ? weap.this_maxRange : Weapon::maxRange;
  const auto L = static_cast<size_t>(weap.level);
  Bars values;
  values.damage = weap.this_maxDamage > 0 ? weap.damage / weap.this_maxDamage : 0;
  // Range is counted from 1, so a range of 3 with a maximum of 5 fills (3 - 1) / (5 - 1) = 0.5.
  values.range = R > 1 ? (weap.range - 1) / (R - 1) : 0;
  // fireRate is a reload time, so the fraction is turned over and a quicker tower fills more. With
  // a quickest reload of 2 and a tower at 8, the bar is (2 + 4) / (8 + 4) = 0.5.
  values.rate = (Weapon::maxFireRate + kRateBarOffset) / (weap.fireRate + kRateBarOffset);
  // Without a next upgrade each shadow equals its bar and adds nothing to it.
  values.damageShadow = values.damage;
  values.rangeShadow = values.range;
  values.rateShadow = values.rate;
  // The upgrade tables hold factors on the current values. Only updDamage's length is tested, so
  // updRange and updRate must be at least as long.
  if (weap.level < GlobalVars::WeaponCurrLevel && L >= 1 && L <= weap.updDamage.size()) {
    // Damage 10 of at most 30 with a factor of 1.5 gives a bar of 0.33 and a shadow of 0.5.
    values.damageShadow =
        weap.this_maxDamage > 0 ? weap.damage * weap.updDamage[L - 1] / weap.this_maxDamage : 0;
    values.rangeShadow = R > 1 ? (weap.range * weap.updRange[L - 1] - 1) / (R - 1) : 0;
    values.rateShadow =
        (Weapon::maxFireRate + kRateBarOffset) / (weap.fireRate * weap.updRate[L - 1] + kRateBarOffset);
  }
  SetBars(values);
}

void UpdateWindow::ShowHologramBars(const Weapon& weap) {
  Show(RedAndGreenPanel, false);
  Show(HoloPanel, true);
  SetText(RateTxt, Upper(kFreezeTerm));
  const auto L = static_cast<size_t>(weap.level);
  Bars values;
  // The hologram's damage is its slowing factor: the lower, the stronger.
  values.rate = weap.damage > 0 ? weap.this_maxDamage / weap.damage : 0;
  values.rateShadow = values.rate;
  if (weap.level < GlobalVars::WeaponCurrLevel && L >= 1 && L <= weap.updDamage.size() && weap.damage > 0)
    values.rateShadow = weap.this_maxDamage / (weap.damage * weap.updDamage[L - 1]);
  SetBars(values);
  ShowHoloModes(weap);
}

// Sets every part to the unconverted state first and then narrows it, because the same widgets
// serve one hologram after another.
void UpdateWindow::ShowHoloModes(const Weapon& weap) {
  SetInteractable(DollarBtn, true);
  SetInteractable(TeslaBtn, true);
  SetText(DollarCostTxt, std::to_string(GLU::holo_Dollar_cost));
  SetText(TeslaCostTxt, std::to_string(GLU::holo_Tesla_cost));
  Show(DollarCostTxt, true);
  Show(TeslaCostTxt, true);
  ColourPrice(DollarCostTxt, GLU::holo_Dollar_cost);
  ColourPrice(TeslaCostTxt, GLU::holo_Tesla_cost);
  // Each conversion shows either its button or the mark in its place, depending on whether it is
  // available.
  Show(DollarBtn, GLU::holo_Is_dollar);
  Show(DollarNot, !GLU::holo_Is_dollar);
  Show(TeslaBtn, GLU::holo_Is_tesla);
  Show(TeslaNot, !GLU::holo_Is_tesla);
  const auto* holo = dynamic_cast<const Hologram*>(&weap);
  // Scull is the mode that still offers both conversions, so the state set above stands.
  if (!holo || holo->currMode == Hologram::HoloMode::Scull) return;
  // A converted hologram keeps the button of its own mode as a sign that takes no taps; prices and
  // marks go away.
  const bool isDollar = holo->currMode == Hologram::HoloMode::Dollar;
  Show(DollarBtn, isDollar);
  Show(TeslaBtn, !isDollar);
  SetInteractable(isDollar ? DollarBtn : TeslaBtn, false);
  Show(DollarNot, false);
  Show(TeslaNot, false);
  Show(DollarCostTxt, false);
  Show(TeslaCostTxt, false);
}

// The bars stay empty because the tower does not work yet; the shadows show what the first table
// entries would give.
void UpdateWindow::ShowAgerichonActivation(const Weapon& weap) {
  Show(RedAndGreenPanel, true);
  Show(HoloPanel, false);
  SetText(RateTxt, Upper(kRateTerm));
  Bars values;
  if (0 < GlobalVars::WeaponCurrLevel && !weap.updDamage.empty()) {
    const float R = weap.this_maxRange;
    values.damageShadow = weap.this_maxDamage > 0 ? weap.damage * weap.updDamage[0] / weap.this_maxDamage : 0;
    values.rangeShadow = R > 1 ? (weap.range * weap.updRange[0] - 1) / (R - 1) : 0;
    values.rateShadow =
        (Weapon::maxFireRate + kRateBarOffset) / (weap.fireRate * weap.updRate[0] + kRateBarOffset);
  }
  SetBars(values);
  // Activation is offered whatever WeaponCurrLevel is, unlike a normal upgrade.
  ShowUpgrade(weap.updCost.empty() ? 0 : weap.updCost[0], true);
}

// The maximum text and the priced button exclude each other, so both sides are set on each call.
void UpdateWindow::ShowUpgrade(int price, bool canUpgrade) {
  Show(updMaxTxt, !canUpgrade);
  Show(updPriceBG, canUpgrade);
  Show(updPriceTxt, canUpgrade);
  Show(updBtn, canUpgrade);
  if (!canUpgrade) return;
  SetText(updPriceTxt, std::to_string(price));
  ColourPrice(updPriceTxt, price);
  TintUpgrade(updBtn, Fight::money >= price);
}

void UpdateWindow::ShowFriendBonus(const Weapon& weap) {
  if (weap.friendProcent < 1) return;
  const auto* holo = dynamic_cast<const Hologram*>(&weap);
  // The bonus raises a hologram's Tesla damage, so it has no meaning in the other modes.
  if (holo && holo->currMode != Hologram::HoloMode::Tesla) return;
  SetText(friendDamagePlusTxt, engine::Localization::Percent(weap.friendProcent, 0, engine::PlusSign::Shown));
  Show(friendIco, true);
}

// Needs RefreshUpdPanel first, since the place depends on the current tower.
void UpdateWindow::SetUpdatePanelSize() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || !currWeap) return;
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  // The tower's own screen point stands for the pointer: a touch moves no mouse pointer.
  glm::vec2 pointer{W / 2, H / 2};
  const Map* map = Map::instance;
  if (map && map->camera1) pointer = glm::vec2(map->camera1->WorldToScreenPoint(currWeap->position()));
  const engine::Canvas* canvas = object().GetComponentInParent<engine::Canvas>();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  // The panel keeps its laid-out shape and is scaled as a whole to the height it is given.
  const glm::vec2 design = rect->sizeDelta();
  const bool landscape = W > H;
  // h and w are screen pixels, while k is the local scale with the canvas scale taken out. A 500
  // by 700 panel that should be 700 pixels high on a canvas scaled by 2 gets k = 700 / 2 / 700 =
  // 0.5 and w = 500 * 0.5 * 2 = 500.
  const float h = (landscape ? kLandscapeHeight : kPortraitHeight) * H;
  const float k = design.y > 0 ? h / scale / design.y : 1.0f;
  const float w = design.x * k * scale;
  object().transform().SetLocalScale({k, k, 1});
  glm::vec2 at;
  if (landscape) {
    // The panel goes right of the tower if it fits, otherwise left. With W = 2000 and w = 500 the
    // limit is 1450: a tower at 1000 puts the left edge at 1075, one at 1600 puts it at 1025,
    // which leaves 75 pixels between.
    at.x = pointer.x < W - 1.1f * w ? pointer.x + 0.15f * w : pointer.x - 1.15f * w;
    at.y = 0.17f * H;
  } else {
    at.x = (W - w) / 2;
    // The same choice vertically, with y growing upwards: below the tower if there is room,
    // otherwise above it.
    at.y = pointer.y > 1.1f * h ? pointer.y - 1.15f * h : pointer.y + 0.15f * h;
  }
  // Anchored at the canvas's bottom left by its own bottom left corner: pixels over the scale.
  rect->SetAnchoredPosition(at / scale);
}

void UpdateWindow::SetTutoreState(bool isActivate) {
  if (sellBtn) sellBtn->SetInteractable(LevelOneWon());
  if (!updBtn) return;
  engine::Transform& transform = updBtn->object().transform();
  // An earlier pulse is ended and the scale put back first; otherwise a repeated call could start
  // from a half-grown button.
  engine::Tweens::Kill(updBtn->object());
  transform.SetLocalScale(glm::vec3(1.0f));
  // The pulse loops without end, so a call with false is what stops it.
  if (isActivate)
    engine::Tweens::Scale(transform, glm::vec3(kTutorPulseScale, kTutorPulseScale, 1), kTutorPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(updBtn->object());
}

// Shows the bonus and applies it to the tower in one go. The factor multiplies the present damage,
// so two calls with 25 give 1.25 * 1.25 = 1.5625.
void UpdateWindow::BoostByFriend(int procent) {
  if (!currWeap) return;
  auto* holo = dynamic_cast<Hologram*>(currWeap);
  if (holo && holo->currMode != Hologram::HoloMode::Tesla) return;
  SetText(friendDamagePlusTxt, engine::Localization::Percent(procent, 0, engine::PlusSign::Shown));
  Show(friendIco, true);
  if (engine::Text* text = friendDamagePlusTxt.TryGet()) {
    engine::Tweens::To([text] { return text->color.rgba.a; },
                       [text](float alpha) { text->color.rgba.a = alpha; }, 0.0f, kFriendBlinkSeconds)
        .SetLoops(kFriendBlinkLoops, engine::LoopType::Yoyo)
        .SetTarget(text->object());
  }
  // Kept on the tower so that ShowFriendBonus can show the bonus when the panel is opened again.
  currWeap->friendProcent = procent;
  const float factor = 1 + static_cast<float>(procent) / 100;
  // A hologram's damage is its slowing factor, and raising it would weaken the tower, so the bonus
  // goes to teslaDamage.
  if (holo) {
    holo->teslaDamage *= factor;
  } else {
    currWeap->damage *= factor;
  }
  // This is the tower's own icon, separate from the panel's friendIco.
  if (currWeap->friendIco) currWeap->friendIco->SetActive(true);
}

void UpdateWindow::RemoveWeapon() {
  if (!currWeap) return;
  Weapon& weap = *currWeap;
  // The tower is still read on the next line, so StartRemoving must not destroy it at once.
  weap.StartRemoving();
  if (Fight* running = weap.fight ? weap.fight : Fight::instance) running->SetPause(false);
}

void UpdateWindow::LevelUp() {
  // The HUD's instance serves as a fallback until RefreshUpdPanel has filled UIM.
  if (UIManager* ui = UIM ? UIM : UIManager::instance) ui->LevelUp();
}

void UpdateWindow::HoloSetMode(int num) {
  if (UIManager* ui = UIM ? UIM : UIManager::instance) ui->HoloSetMode(num);
}

// The map does the closing; the panel does not hide itself.
void UpdateWindow::Close() {
  if (Map::instance) Map::instance->OnCloseBtnUpdWindow();
}
