/*
 * Turns the effects of a research node into the rich-text lines of the info panel and looks up
 * node titles. SummInfo feeds the node's two parameter and amount pairs, main effect first, to
 * EffectLine. Its switch settles the effects whose wording depends on the tree, the open tab, the
 * amount or the node's other effect, and leaves the rest to the kPlainLines table. An effect with
 * no wording gives an empty string. Nothing is stored here: a text follows from the node, the
 * tree's gluType, the localization and GLUWindow::currTowerSelect.
 */
#include <array>
#include <string_view>

#include "global_map/research/glu_play_manager.h"
#include "global_map/research/glu_window.h"
#include "global_map/research/update_module.h"
#include "platform/text/localization.h"

namespace {

using P = UpgradeParam;

// How an effect's line shows its amount.
enum class Shape { Nothing, Percent, Number, MinusPercent, MinusNumber, Text };

// Each builder that opens this tag also closes it with kEnd, so lines can be joined in any order
// without the colour running on into the next one.
constexpr std::string_view kWhite = "<color=#ffffff>";
constexpr std::string_view kEnd = "</color>";
// The gas-station tab, where the fire rate is the burning time.
constexpr int kGasStationTab = 6;

// Indexed by gluType, so the order must follow the values of GLU::GLUType. A category added
// without a prefix here would get an empty one, since the array pads itself with empty views.
constexpr std::array<std::string_view, GLU::kCategoryCount> kTitlePrefixes = {
    "up_ghouse_", "up_minigun_", "up_holo_", "up_tank_", "up_pvo_", "up_azs_", "up_base_", "up_dop_"};

// The Russian strings in this code are lookup keys, not just text: editing one, even to mend its
// spelling, asks the localization for a different term.
std::string T(std::string_view term) { return engine::Localization::GetFixed(term); }

// "<term>: <value>" with the colon of the language.
std::string Labelled(std::string_view term, std::string_view value) {
  return engine::Localization::LabelValue(T(term), value);
}

// A research amount as a percentage of the language: "+20%", "+20\u00A0%", "+%20".
std::string Percent(double amount, int fractionDigits = 0) {
  // For gains, which carry a plus sign. Reductions and the "rises by" line of the critical chance
  // call Localization::Percent directly, because a plus would be wrong there.
  return engine::Localization::Percent(amount, fractionDigits, engine::PlusSign::Shown);
}

// Builds one white line from a term and an amount: Percent with a = 20 gives the term, a space and
// "+20%". Shape::Text ignores the amount, so callers pass it along regardless.
std::string Line(Shape shape, std::string_view term, int a) {
  const std::string number = std::to_string(a);
  switch (shape) {
    case Shape::Percent: return std::string(kWhite) + T(term) + " " + Percent(a) + std::string(kEnd);
    // The sign is written by hand here and in MinusNumber, so the amount is expected not to be
    // negative: -5 would read "+-5".
    case Shape::Number: return std::string(kWhite) + T(term) + " +" + number + std::string(kEnd);
    case Shape::MinusPercent:
      // Reductions are stored as positive amounts and negated only for display: 15 is shown as
      // minus 15 percent.
      return std::string(kWhite) + T(term) + " " + engine::Localization::Percent(-a) + std::string(kEnd);
    case Shape::MinusNumber: return std::string(kWhite) + T(term) + " -" + number + std::string(kEnd);
    case Shape::Text: return std::string(kWhite) + T(term) + std::string(kEnd);
    // The switch names every shape and has no default, which lets a compiler warn when a new shape
    // is left out.
    case Shape::Nothing: break;
  }
  return "";
}

// The effects whose line is the same in every tree: a percentage of a fixed term.
struct PlainLine {
  P param;
  Shape shape;
  std::string_view term;
};

// Searched from the top, and the first match wins. A parameter that has a case of its own in
// EffectLine never gets here, so a row for it would have no effect. A new effect with one fixed
// term needs only a row.
constexpr PlainLine kPlainLines[] = {
    {P::Radius, Shape::Percent, "Радиус"},
    {P::Earn_plus, Shape::Percent, "Заработок с уничтожения врагов"},
    {P::Build_time, Shape::Percent, "Скорость строительства"},
    {P::Shield_damage, Shape::Percent, "Урон по щиту"},
    {P::Armor_damage, Shape::Percent, "Урон по броне"},
    {P::Is_grenade, Shape::Text, "Дополнительная атака гранатами"},
    {P::Grenade_damage, Shape::Percent, "Урон гранат"},
    {P::Grenade_range, Shape::Percent, "Радиус атаки гранат"},
    {P::Grenade_shield_damage, Shape::Percent, "Урон гранатами по щиту"},
    {P::Grenade_ON_solder_damage, Shape::Percent, "Урон гранат по пехоте"},
    {P::Grenade_ON_midle_damage, Shape::Percent, "Урон гранат по средней технике"},
    {P::Is_rpg, Shape::Text, "Дополнительная атака гранатометом"},
    {P::Rpg_damage, Shape::Percent, "Урон гранатомета"},
    {P::ON_solder_damage, Shape::Percent, "Урон по пехоте"},
    {P::ON_light_damage, Shape::Percent, "Урон по средней технике"},
    {P::Armor_THROUGH_shield_damage, Shape::Percent, "Сквозное пробивание щита"},
    {P::Rpg_armor_damage, Shape::Percent, "Урон гранатомета по броне"},
    {P::Rpg_shield_damage, Shape::Percent, "Урон гранатомета по щиту"},
    {P::Rpg_damage_ON_heavy, Shape::Percent, "Урон гранатомета по тяжелой технике"},
    {P::Rpg_damage_ON_midle, Shape::Percent, "Урон гранатомета по средней технике"},
    {P::Rpg_firerate, Shape::Percent, "Скорострельность гранатомета"},
    {P::RAGE, Shape::Text, "При сильном давлении впадает в ярость и урон увеличивается в двое"},
    {P::Grenade_firerate, Shape::Percent, "Частота бросков гранат"},
    {P::Grenade_armor_damage, Shape::Percent, "Урон гранат по броне"},
    {P::Minigun_cooling_time, Shape::Percent, "Скорость охлаждения"},
    {P::Minigun_warming_time, Shape::MinusPercent, "Перегрев"},
    {P::ON_heavy_damage, Shape::Percent, "Урон по тяжелой технике"},
    {P::ON_midle_damage, Shape::Percent, "Урон по средней технике"},
    {P::ON_trucks_damage, Shape::Percent, "Урон по грузовикам"},
    {P::KRIT_multiple, Shape::Percent, "Множитель критического удара"},
    {P::Turn_speed, Shape::Percent, "Скорость поворота башни"},
    {P::Dead_zone, Shape::MinusPercent, "Радиус мертовой зоны"},
    {P::Charging_speed, Shape::Percent, "Скорость зарядки"},
    {P::Stealth_damage, Shape::Percent, "Урон по невидимкам"},
    {P::Other_fly_damage, Shape::Percent, "Урон по другим летящим объектам"},
    {P::Neighbors_earn, Shape::Percent, "Соседние башни получают больше дохода с уничтожения врагов"},
    {P::Base_start_money, Shape::Percent, "Статовый капитал на поле боя"},
    {P::Base_armor, Shape::Percent, "К защите базы"},
    {P::Base_Is_PVO, Shape::Text, "На базе появляется ПВО"},
    {P::Base_PVO_damage, Shape::Percent, "Урон ПВО на базе"},
    {P::Base_tower_damage, Shape::Percent, "Урон башни на базе"},
    {P::Mines_damage, Shape::Percent, "Урон мин"},
    {P::Mines_damage_radius, Shape::Percent, "Радиус взрыва мин"},
    {P::Mines_time_to_ready, Shape::Percent, "Скорость подготовки мин"},
    {P::Radar_build_time, Shape::Percent, "Скорость постройки радара"},
    {P::Radar_cost, Shape::MinusNumber, "Стоимость радара"},
    {P::Oilpump_SMALL_build_time, Shape::Percent, "Скорость постройки насоса"},
    {P::Oilpump_SMALL_earn, Shape::Number, "Доход насоса"},
    {P::Oilpump_BIG_earn, Shape::Number, "Доход нефтевышки"},
    {P::Oilpump_cost, Shape::Number, "Стоимость вышки"},
    {P::Oilpump_BIG_build_time, Shape::Percent, "Скорость постройки нефтевышки"},
    {P::Katana_rocket_plus, Shape::Text, "Дополнительная ракета у Катаны"},
    {P::Katana_build_time, Shape::Percent, "Скорость постройки Катаны"},
    {P::Katana_rocket_damage, Shape::Percent, "Урон ракеты Катаны"},
    {P::Katana_rocket_radius, Shape::Percent, "Радиус взрыва ракеты Катаны"},
    {P::Katana_charge, Shape::Percent, "Скорость зарядки Катаны"},
    {P::Topol_build_time, Shape::Percent, "Скорость постройки Секвойи"},
    {P::Dollar, Shape::Text, "Голограмму можно модифицировать в Денежную. Зарабатывает ресурсы"},
    {P::Tesla, Shape::Text, "Голограмму можно модифицировать в Башню Теслы. Наносит урон врагам"},
    {P::Tesla_damage, Shape::Percent, "Урон Башни Теслы"},
    {P::Tesla_earn, Shape::Percent, "Доход Теслы с уничтожения врага"},
    {P::OnRoad_fly_damage, Shape::Percent, "Урон по врагам, летящим вдоль дороги"},
    {P::Topol, Shape::Text,
     "Две рядом стоящих Катаны, объединяются в Секвоью для возможности нанести ядерный удар"},
};

// "a / 100" percent, as a short decimal: 50 gives +0.5%, 125 gives +1.25%.
std::string HundredthsPercent(int a) {
  // Two digits are enough for any integer amount: 7 becomes 0.07.
  constexpr int kHundredthDigits = 2;
  // The cast has to come before the division; in integers 50 / 100 would be 0.
  return Percent(static_cast<double>(a) / 100, kHundredthDigits);
}

// A base defence level: "<name> <level> <level word>", and on the next line what it does.
std::string DefenceLine(std::string_view name, int a) {
  // The colour tag closes after the level word, so the explanation on the second line keeps the
  // text's own colour. The level is shown as it is, without a sign.
  return std::string(kWhite) + T(name) + " " + std::to_string(a) + " " + T("уровень") + std::string(kEnd) +
         "\n " + T("увеличивают защиту базы");
}

// A radar's bonus in the other-buildings tree names the radar above the line.
std::string NeighbourLine(std::string_view term, int a, int gluType) {
  // Only the other-buildings tree gets the heading; elsewhere this is an ordinary percentage line.
  if (gluType != GLU::GLUOther) return Line(Shape::Percent, term, a);
  // One colour tag spans both the heading and the bonus line, so the break sits inside it.
  return std::string(kWhite) + engine::Localization::WithColon(engine::Localization::ToUpper(T("Радар"))) +
         "\n" + T(term) + " " + Percent(a) + std::string(kEnd);
}

// Words one effect of a node. The whole node is passed as well as p and a because some lines
// depend on its other effect. An empty result means that the effect has nothing to show in this
// tree.
std::string EffectLine(P p, int a, const UpdateModule& m, int gluType) {
  // KRIT in the second slot works as a marker: the first effect is then worded as a new ability
  // instead of an increase of one. Only extParam is tested, so KRIT in the first slot does not
  // switch the wording.
  const bool krit = m.extParam == P::KRIT;
  // Tabs count from 1 while gluType counts from 0, so the two must not be compared directly: tab 6
  // is the tree with index 5.
  const int tab = GLUWindow::currTowerSelect;
  switch (p) {
    // No line of their own; KRIT still acts on the other effect's line through krit.
    case P::none:
    case P::KRIT:
    case P::Mines_KRIT: return "";
    case P::Damage: return Line(Shape::Percent, gluType == GLU::GLUHolo ? "КМСвойствоГолограмма" : "Урон", a);
    case P::Firerate:
      // The wording follows the open tab, not gluType, so currTowerSelect must already be set when
      // this text is built.
      return Line(Shape::Percent, tab == kGasStationTab ? "Время горения" : "Скорострельность", a);
    case P::Grenade_explosion_radius:
      return Line(Shape::Percent, gluType == GLU::GLUTank ? "Радиус взрыва снаряда" : "Радиус взрыва гранат",
                  a);
    case P::Grenade_speed:
      return Line(Shape::Percent, gluType == GLU::GLUTank ? "Скорость снаряда" : "Скорость гранаты", a);
    case P::Is_air_attack:
      if (gluType == GLU::GLUGhouse) return Line(Shape::Text, "Is_air", a);
      if (gluType == GLU::GLUBaza) return Line(Shape::Text, "SuperStrike", a);
      return "";
    // In the first tree the number shown is the node's extAmount, not a: with a = 1 and extAmount
    // = 3 the line ends in 3.
    case P::Ghouse_solder_plus:
      if (gluType == GLU::GLUGhouse)
        return std::string(kWhite) + Labelled("Одновременно атакует целей", std::to_string(m.extAmount)) +
               std::string(kEnd);
      if (gluType == GLU::GLUPVO) return Line(Shape::Text, "Дополнительная ракета в комплекте", a);
      return "";
    case P::Rpg_lifetime:
      if (gluType == GLU::GLUGhouse)
        return Line(Shape::Percent, "Продолжительность полета снаряда гранатомета", a);
      if (gluType == GLU::GLUPVO) return Line(Shape::Percent, "Продолжительность полета ракеты", a);
      return "";
    case P::Rpg_speed:
      if (gluType == GLU::GLUGhouse) return Line(Shape::Percent, "Скорость полета снаряда гранатомета", a);
      if (gluType == GLU::GLUPVO) return Line(Shape::Percent, "Скорость полета ракеты", a);
      return "";
    // With the KRIT marker the line announces that neighbours strengthen each other and shows no
    // number; without it, the same parameter is a percentage added to that bonus.
    case P::Unity_2_plus_damage:
      if (gluType == GLU::GLUTank)
        return krit ? Line(Shape::Text, "Два соседних танка прибавляют друг-другу урон", a)
                    : Line(Shape::Percent, "Урон от двух соседних танков", a);
      if (gluType == GLU::GLUAZS)
        return krit ? Line(Shape::Text, "Две соседних АЗС прибавляют друг-другу урон", a)
                    : Line(Shape::Percent, "Урон от двух соседних АЗС", a);
      return "";
    case P::KRIT_koef:
      if (gluType == GLU::GLUHolo)
        return krit ? Line(Shape::Text, "Небольшой шанс обездвижить врага", a)
                    : Line(Shape::Percent, "Шанс обездвижить врага", a);
      if (krit) return Line(Shape::Text, "Шанс нанести критический урон", a);
      // The term already says that the chance rises by the amount, so the percentage goes without
      // a plus sign.
      return std::string(kWhite) + T("Шанс критического урона возрастает на") + " " +
             engine::Localization::Percent(a) + std::string(kEnd);
    case P::PRIORITET:
      if (gluType == GLU::GLUPVO) return Line(Shape::Text, "Приоритет - невидимки", a);
      if (gluType == GLU::GLUTank) return Line(Shape::Text, "Приоритет - тяжелая техника", a);
      return "";
    case P::Mines:
      if (gluType == GLU::GLUAZS)
        return Line(Shape::Text, "При строительстве рядом с дорогой, ставит мины", a);
      if (gluType == GLU::GLUBaza) return Line(Shape::Text, "Ставит мины перед входом", a);
      return "";
    case P::Many_enemy_damage:
      return std::string(kWhite) +
             Labelled("Поджигает несколько врагов в радиусе действия", "+" + std::to_string(a)) +
             std::string(kEnd);
    // Flat income, not a percentage: a = 5 is shown as "+5".
    case P::Unity_2_plus_money:
      if (gluType == GLU::GLUHolo)
        return Line(Shape::Number, "Две соседние Денежные голограммы дают доход", a);
      if (gluType == GLU::GLUAZS) return Line(Shape::Number, "Две соседние АЗС дают доход", a);
      return "";
    case P::Base_recovery:
      return krit ? Line(Shape::Text, "База постепенно ремонтрируется", a)
                  : Line(Shape::Percent, "Скорость ремонта базы", a);
    case P::Base_Is_tower:
      // The tower damage line already speaks of the tower on the base, so the announcement is
      // dropped when that effect shares the node. Both slots are tested because either may hold
      // it.
      if (m.updateParam == P::Base_tower_damage || m.extParam == P::Base_tower_damage) return "";
      return Line(Shape::Text, "На базе появляется башня, атакующая наземных врагов", a);
    case P::Mines_plus:
      return std::string(kWhite) + Labelled("Комплект мин", "+" + std::to_string(a)) + std::string(kEnd);
    case P::Mines_KRIT_koef:
      return krit ? Line(Shape::Text, "Небольшой шанс у мин нанести критический урон", a)
                  : Line(Shape::Percent, "Шанс у мин нанести критический урон", a);
    // The amount selects the meaning: 1 unlocks the bulldozer, any other value is a price cut, so
    // 50 reads "-50". A price cut of exactly 1 cannot be expressed.
    case P::Buldozer:
      return a == 1 ? Line(Shape::Text, "Можно построить бульдозер", a)
                    : Line(Shape::MinusNumber, "Цена бульдозера", a);
    // The amount only chooses the text and is never printed: 8 gives the diagonal wording, every
    // other value the unlock.
    case P::Radar:
      return a == 8 ? Line(Shape::Text, "Усиливает башни по диагонали", a)
                    : Line(Shape::Text, "Можно построить радар", a);
    case P::Radar_neighbors_radius: return NeighbourLine("Радиус соседних башен", a, gluType);
    case P::Neighbors_damage: return NeighbourLine("Урон соседних башен", a, gluType);
    // The amount is a stage, 1 or 2, each with its own sentence; any other value gives no line.
    // Katana below works the same way.
    case P::Oilpump:
      if (a == 1) return Line(Shape::Text, "Можно постороить насос", a);
      if (a == 2)
        return Line(Shape::Text,
                    "Два рядом стоящих насоса объединяются в нефтевышку, которая приносит больше ресурсов",
                    a);
      return "";
    case P::Katana:
      if (a == 1) return Line(Shape::Text, "Можно построить Катану", a);
      if (a == 2) return Line(Shape::Text, "Можно построить 2 Катаны", a);
      return "";
    // This amount is kept in hundredths of a percent, unlike the other percentages, hence the
    // separate formatter.
    case P::Sector_neighbors_plus_damage:
      return std::string(kWhite) +
             T("Соседние полностью освобожденные сектора на глобальной карте дают дополнительный урон") +
             " " + HundredthsPercent(a) + std::string(kEnd);
    // The marker separates "starts to bring income" from "more income" in two trees; the hologram
    // tree has a single wording for both.
    case P::Money_plus:
      if (gluType == GLU::GLUHolo) return Line(Shape::Number, "Доход", a);
      if (gluType == GLU::GLUAZS)
        return Line(Shape::Number, krit ? "АЗС начинает приносить доход" : "Доход", a);
      if (gluType == GLU::GLUBaza)
        return Line(Shape::Number, krit ? "База начинает приносить доход" : "Доход базы", a);
      return "";
    case P::Base_gate: return DefenceLine("Ворота", a);
    case P::Base_fence: return DefenceLine("Забор", a);
    case P::Base_barricade: return DefenceLine("Баррикады", a);
    // Because of this default a new parameter raises no compiler warning; without a case or a
    // table row it silently shows nothing.
    default: break;
  }
  for (const PlainLine& line : kPlainLines)
    if (line.param == p) return Line(line.shape, line.term, a);
  return "";
}

}  // namespace

// Builds the localization key from the tree's prefix and the ID padded to three digits: in tree 0,
// ID 7 gives "up_ghouse_007", 42 gives "up_ghouse_042" and 128 stays as it is. IDs are expected
// not to be negative, since the padding goes in front of the sign.
std::string GLUPlayManager::GetTitleById(int id) const {
  // The range check guards the array access; a category outside it leaves the bare digits as the
  // key.
  const std::string_view prefix =
      gluType >= 0 && gluType < GLU::kCategoryCount ? kTitlePrefixes[gluType] : "";
  std::string digits = std::to_string(id);
  if (id < 10)
    digits = "00" + digits;
  else if (id < 100)
    digits = "0" + digits;
  return T(std::string(prefix) + digits);
}

// startString is used only for a node that opens a hero, where it follows the hero line; for other
// nodes it is dropped.
std::string GLUPlayManager::SummInfo(const std::string& startString, const UpdateModule& m) const {
  // The hero's name has a line of its own: the info box is narrow, and a Japanese line would break
  // within the name.
  std::string text = m.isHeroOpen ? "(" + T("Открывает героя") + ")\n" + startString : "";
  for (const auto& [p, a] : {std::pair{m.updateParam, m.amount}, std::pair{m.extParam, m.extAmount}}) {
    // The break is added before an effect, and only when there is text already, so a first effect
    // without a line leaves no blank line at the top.
    if (!text.empty()) text += "\n";
    text += EffectLine(p, a, m, gluType);
  }
  return text;
}
