/*
 * Runs three crystal-bought boosters through one shared set of code, with a table of member
 * pointers supplying what differs. A first tap selects a ready booster and pauses the fight; a
 * second tap on it pays, applies it and resumes. Applying sets its count to zero, and the timer
 * ticks then fill it up again, which for rage also measures how long the effect lasts. A lesson
 * can prepare one booster for a use that skips the payment. The selection and the rage factor are
 * static, so the fight's start resets them.
 */
#include "fight_ui/boosters.h"

#include <string>

#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "collections/achiv_gpgs.h"
#include "core/afx.h"
#include "core/global_save_manager.h"
#include "core/global_vars.h"
#include "core/prefs_m.h"
#include "core/server_requests.h"
#include "enemies/enemy.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "store/firebase_manager.h"
#include "store/social_manager.h"
#include "store/subscribes.h"

ENGINE_REGISTER(Boosters);

namespace {

// At speed 1; the wait is divided by the fight's speed, so speed 2 makes it 0.75 seconds.
constexpr float kEnergyStrikeDelay = 1.5f;
constexpr float kFirstPulseDelay = 5;
constexpr float kPulseEvery = 38;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.4f;
// One loop up and one back, so the button ends at the scale it started from.
constexpr int kPulseLoops = 2;
constexpr float kTutorPulseScale = 1.1f;
constexpr float kTutorPulseSeconds = 0.3f;
constexpr std::string_view kRageTint = "FFB9B9";
constexpr std::string_view kTowerTag = "tower_main";
// The explanation's text on each booster's card.
constexpr std::string_view kAboutText = "About";

// The pulse's delays by the third of the draw: money, rage, energy.
constexpr float kPulseDelays[3][3] = {{0, 0.4f, 0.8f}, {0.8f, 0.4f, 0}, {0.4f, 0, 0.8f}};

void Show(const engine::Ref<engine::Object>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
  if (image) image->SetFillAmount(fill);
}

}  // namespace

// One booster of the family: what differs between the three is data.
struct Boosters::Member {
  BoostType type;
  int price;
  SoundType sound;
  const char* analyticsName;
  // The explanation on its card, and the one of the lesson's free use, which asks for no crystals.
  const char* aboutTerm;
  const char* freeAboutTerm;
  // The lesson that hands out its free use.
  int tutorLevel;
  int tutorStep;
  int tutorNextStep;
  // Pointers to members, so one table row can name the fields of whichever component is using it.
  engine::Ref<engine::Object> Boosters::*button;
  engine::Ref<engine::Object> Boosters::*check;
  engine::Ref<engine::Object> Boosters::*info;
  engine::Ref<engine::Text> Boosters::*priceTxt;
  engine::Ref<engine::Image> Boosters::*shadow;
  engine::Ref<engine::Image> Boosters::*frame;
  float Boosters::*count;
  float Boosters::*total;
};

// The rows must stay in the order of the enum, whose values start at 1: EnergyStrike is 3 and
// takes row 2. Passing none would index row -1, so callers must rule it out first.
const Boosters::Member& Boosters::MemberOf(BoostType type) {
  static const Member kMembers[] = {
      {BoostType::Money, PRICE_MONEY_BOOST, SoundType::boosterMoney, "MoneyPlus", "booster_money_about",
       "booster_money_about_free", 4, 2, 3, &Boosters::moneyBtn, &Boosters::moneyCheck, &Boosters::moneyInfo,
       &Boosters::moneyPriceTxt, &Boosters::moneyShadow, &Boosters::moneyFrame, &Boosters::moneyCount,
       &Boosters::moneyTotal},
      {BoostType::Rage, PRICE_RAGE_BOOST, SoundType::boosterRage, "Rage", "booster_rage_about",
       "booster_rage_about_free", 3, 22, 23, &Boosters::rageBtn, &Boosters::rageCheck, &Boosters::rageInfo,
       &Boosters::ragePriceTxt, &Boosters::rageShadow, &Boosters::rageFrame, &Boosters::rageCount,
       &Boosters::rageTotal},
      {BoostType::EnergyStrike, PRICE_ENERGY_BOOST, SoundType::boosterIonStrike, "EnergyStrike",
       "booster_energy_about", "booster_energy_about_free", 2, 22, 23, &Boosters::energyBtn,
       &Boosters::energyCheck, &Boosters::energyInfo, &Boosters::energyPriceTxt, &Boosters::energyShadow,
       &Boosters::energyFrame, &Boosters::energyCount, &Boosters::energyTotal},
  };
  return kMembers[static_cast<int>(type) - 1];
}

namespace {
// The pulse delays are read by position in this list, so its order must match their columns.
constexpr Boosters::BoostType kAll[] = {Boosters::BoostType::Money, Boosters::BoostType::Rage,
                                        Boosters::BoostType::EnergyStrike};
}

void Boosters::Created() { instance = this; }

void Boosters::Destroyed() {
  // Clears the pointer only if it is still this one, so a successor that has already registered
  // keeps its place.
  if (instance == this) instance = nullptr;
}

void Boosters::Init() {
  engine::log::Debug("Boosters awake");
  instance = this;
  const float charge = Subscribes::GetBoostChargeKoef();
  for (BoostType type : kAll) {
    const Member& member = MemberOf(type);
    // Scaled before the count is copied from it, so the booster starts full at its new length: a
    // factor of 1.5 turns 30 ticks into 45.
    this->*member.total *= charge;
    this->*member.count = this->*member.total;
    SetFill(this->*member.shadow, 0);
    SetFill(this->*member.frame, 1);
    ShowPrice(member, member.price);
  }
  Show(energyStrike, false);
  CancelAll();
  rageKoef = 1;
  AllWeapIsRed(false);
  // Ends an earlier pulse loop before a new one starts; otherwise two would run side by side.
  StopAllRoutines();
  StartRoutine(PulseRepeatedly());
}

// Changes the label only. What a tap costs comes from the table.
void Boosters::ShowPrice(const Member& member, int price) {
  if (engine::Text* text = (this->*member.priceTxt).TryGet()) text->SetText(std::to_string(price));
}

void Boosters::ShowAbout(const Member& member, bool isFree) {
  const engine::Object* info = (this->*member.info).TryGet();
  engine::Object* about = info ? info->Find(kAboutText) : nullptr;
  if (auto* text = about ? about->GetComponent<engine::Text>() : nullptr)
    text->SetTerm(isFree ? member.freeAboutTerm : member.aboutTerm);
}

// The bars show the count before this tick is added, and the two fills sum to 1: at 75 of 300 the
// shadow is 0.75 and the frame 0.25. A booster of 30 ticks used at count 0 is ready after the 30th
// call.
void Boosters::SetTimers() {
  for (BoostType type : kAll) {
    const Member& member = MemberOf(type);
    float& count = this->*member.count;
    const float total = this->*member.total;
    // A full booster is skipped, so the code for becoming full runs once per recharge.
    if (count >= total) continue;
    SetFill(this->*member.shadow, (total - count) / total);
    SetFill(this->*member.frame, count / total);
    count += 1;
    if (count < total) continue;
    // A scaled total need not be whole: with 37.5 the 38th tick overshoots and is cut back.
    count = total;
    SetFill(this->*member.shadow, 0);
    SetFill(this->*member.frame, 1);
    // Rage works for exactly as long as it recharges, so a second use cannot overlap the first.
    if (type == BoostType::Rage) {
      rageKoef = 1;
      AllWeapIsRed(false);
    }
  }
}

bool Boosters::IsReady(BoostType type) const {
  const Member& member = MemberOf(type);
  return this->*member.count >= this->*member.total;
}

float Boosters::Count(BoostType type) const { return this->*MemberOf(type).count; }

void Boosters::OnMoneyBoom() { OnTap(BoostType::Money); }
void Boosters::OnRage() { OnTap(BoostType::Rage); }
void Boosters::OnEnergyStrike() { OnTap(BoostType::EnergyStrike); }

// Level and step must both match while a lesson is active, for example level 2 and step 22 for the
// energy strike.
bool Boosters::IsTutorUse(const Member& member) const {
  return TutorManager::isActive && GlobalVars::CurrLevel == member.tutorLevel &&
         TutorManager::stepNum == member.tutorStep;
}

// The second tap is tested first, since the selected booster must be confirmed and not selected
// again. Taps on another booster are ignored while one is selected.
void Boosters::OnTap(BoostType type) {
  const Member& member = MemberOf(type);
  AFX::Play(SoundType::Click);
  Fight* fight = Fight::instance;
  UIManager* ui = UIManager::instance;
  if (currSelected == type) {
    // The free use pays nothing and is neither saved nor reported. The test reads the lesson's
    // step, so it has to come before the step is moved on.
    if (IsTutorUse(member)) {
      Apply(type);
      TutorManager::stepNum = member.tutorNextStep;
      TutorManager::isActive = false;
      TutorManager::HideAll();
      Map::IsLockMove = false;
      CancelAll();
      if (fight) fight->SetPause(false);
      if (ui) ui->ShowHideMainUI(true);
      AFX::Play(member.sound);
      // Puts the real price back over the 0 shown for the lesson.
      ShowPrice(member, member.price);
      return;
    }
    // Having exactly the price is enough. When short, the selection and the pause stay as they
    // are, so a later tap on the same button tries the payment again.
    if (GlobalVars::CrystalNum < member.price) {
      if (ui) ui->OnShop(false);
      return;
    }
    Apply(type);
    // Taken off before the display, the save and the report below, which should all see the new
    // balance: 500 crystals less 200 for rage are logged as 300.
    GlobalVars::CrystalNum -= member.price;
    FirebaseManager::SendBoosterUse(member.analyticsName, member.price);
    UIManager::SetCrystals();
    PrefsM::SaveResources();
    GlobalSaveManager::SaveGame(false);
    AFX::Play(member.sound);
    CancelAll();
    if (fight) fight->SetPause(false);
    if (ui) ui->ShowHideMainUI(true);
    HTTPLog::Log("booster_use",
                 {std::to_string(static_cast<int>(type)), std::to_string(member.price),
                  std::to_string(GlobalVars::CurrLevel), std::to_string(GlobalVars::CrystalNum)});
    return;
  }
  // A booster still recharging cannot even be selected, so the confirming tap need not check
  // again.
  if (currSelected != BoostType::none || !IsReady(type)) return;
  if (fight) fight->SetPause(true);
  if (ui) ui->ShowHideMainUI(false);
  for (BoostType other : kAll) Show(this->*MemberOf(other).button, other == type);
  Show(this->*member.check, true);
  Show(this->*member.info, true);
  ShowAbout(member, IsTutorUse(member));
  currSelected = type;
  if (IsTutorUse(member)) {
    if (engine::Object* button = (this->*member.button).TryGet()) {
      // The lesson's pulse loops without end. Killing it may leave the button at any size up to
      // 1.1, hence the reset to 1.
      engine::Tweens::Kill(*button);
      button->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // The lesson's bubble would cover the booster's explanation, which now says what to do. The
    // lesson holds the map locked, so the second tap on the button is the only way on.
    TutorManager::HideAll();
  }
}

// Starts the recharge and the effect but takes no payment, so the paid and the free use can share
// it.
void Boosters::Apply(BoostType type) {
  this->*MemberOf(type).count = 0;
  switch (type) {
    case BoostType::Money:
      Fight::money += kMoneyBoost;
      UIManager::SetMoney(0);
      break;
    case BoostType::Rage:
      rageKoef = kRageDamageFactor;
      AllWeapIsRed(true);
      break;
    case BoostType::EnergyStrike:
      if (engine::Object* effect = energyStrike.TryGet()) {
        effect->SetActive(true);
        // Runs the particles at the fight's speed, in step with the shortened wait before the
        // strike.
        for (engine::ParticleSystem* particles :
             effect->GetComponentsInChildren<engine::ParticleSystem>(true))
          particles->simulationSpeed = static_cast<float>(Fight::kTime);
      }
      StartRoutine(EnergyStrikeLater());
      break;
    case BoostType::none: break;
  }
}

engine::Routine Boosters::EnergyStrikeLater() {
  // Counted before the wait, so the use counts even if the fight ends before the strike lands.
  AchivGPGS::Count(PlatformEvent::EnergyStrike);
  co_await engine::WaitSeconds{kEnergyStrikeDelay / static_cast<float>(Fight::kTime)};
  // Looked up only now, because the fight may have ended during the wait. Enemies that joined the
  // list meanwhile are struck too.
  if (Fight* fight = Fight::instance) {
    for (const Fight::EnemyRef& ref : *fight->aEnemy) {
      Enemy* enemy = ref.TryGet();
      if (!enemy) continue;
      // Only empties the life; the enemies act on that themselves, as the aircraft does in its
      // flight update.
      enemy->life = 0;
      enemy->deadFromEnergyStrike = true;
    }
  }
  Show(energyStrike, false);
}

// Hides each card and check mark but leaves the buttons' visibility alone.
void Boosters::CancelAll() {
  for (BoostType type : kAll) {
    const Member& member = MemberOf(type);
    Show(this->*member.check, false);
    Show(this->*member.info, false);
  }
  currSelected = BoostType::none;
}

void Boosters::HideAll() {
  for (BoostType type : kAll) Show(this->*MemberOf(type).button, false);
}

void Boosters::PrepareForTutor() {
  for (BoostType type : kAll) {
    const Member& member = MemberOf(type);
    // The three lessons are on different levels, so at most one booster can match. With no match
    // nothing changes.
    if (GlobalVars::CurrLevel != member.tutorLevel || TutorManager::stepNum != member.tutorStep) continue;
    CancelAll();
    HideAll();
    // The free use must not wait: a use earlier in this fight, or the paused recharge of a
    // retried lesson, would leave the button inert while the lesson waits for it.
    this->*member.count = this->*member.total;
    SetFill(this->*member.shadow, 0);
    SetFill(this->*member.frame, 1);
    ShowPrice(member, 0);
    if (engine::Object* button = (this->*member.button).TryGet()) {
      button->SetActive(true);
      // Clears any pulse already on the button, so that the endless one swings between 1 and 1.1
      // from a known size.
      engine::Tweens::Kill(*button);
      button->transform().SetLocalScale(glm::vec3(1.0f));
      engine::Tweens::Scale(button->transform(), glm::vec3(kTutorPulseScale, kTutorPulseScale, 1),
                            kTutorPulseSeconds)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetTarget(*button);
    }
    return;
  }
}

// White leaves the sprites in their own colours. Only towers present at the call are tinted.
void Boosters::AllWeapIsRed(bool isEnable) {
  const engine::Color tint = isEnable ? Map::hexToColor(kRageTint) : engine::Color(1, 1, 1, 1);
  for (engine::Object* tower : engine::World::FindAllWithTag(kTowerTag))
    for (engine::SpriteRenderer* sprite : tower->GetComponentsInChildren<engine::SpriteRenderer>(true))
      sprite->color = tint;
}

void Boosters::UseFreeBooster() {
  // No friend list is loaded: the use is reported and kept under the placeholder friend "1".
  HTTPFriendBoost::Send("1");
  SocialManager::FriendsUseStack.push_back(SocialManager::Placeholder());
}

// Pulses the visible buttons one after another in one of three orders. A draw of 50 takes the
// second row: energy at once, rage after 0.4 seconds and money after 0.8. Each starts as the one
// before reaches its full size.
void Boosters::BoostScale() {
  const int draw = engine::Random::Range(0, 100);
  const int third = draw < 33 ? 0 : draw < 66 ? 1 : 2;
  for (int i = 0; i < 3; ++i) {
    engine::Object* button = (this->*MemberOf(kAll[i]).button).TryGet();
    if (!button || !button->activeSelf()) continue;
    engine::Tweens::Scale(button->transform(), glm::vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
        .SetDelay(kPulseDelays[third][i])
        .SetTarget(*button);
  }
}

// Loops without an exit of its own; it ends when the component's routines are stopped.
engine::Routine Boosters::PulseRepeatedly() {
  co_await engine::WaitSeconds{kFirstPulseDelay};
  while (true) {
    BoostScale();
    co_await engine::WaitSeconds{kPulseEvery};
  }
}
