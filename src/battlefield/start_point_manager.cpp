/*
 * Runs the countdown before a wave and draws it as gauges over the map's entries, along with the
 * lessons' arrow, the early-call bonus text and the dotted preview of routes. SetStart builds the
 * indicators and measures screen margins; NewWave then resets the count and shows them, OnUpdate
 * places them and advances the count, and IsReadyToWave reports its end. A tap passes from
 * StartPointIndicator to the manager, which pays and fills the count. Entries, indicators and
 * shown flags share one index. Indicators stand in screen pixels, but a gauge's offset inside its
 * indicator is in 1080-line units, so scaleKoef converts between the two.
 */
#include "battlefield/start_point_manager.h"

#include <cmath>

#include "battlefield/calc_balance.h"
#include "battlefield/fight.h"
#include "battlefield/map.h"
#include "battlefield/wave_manager.h"
#include "core/global_vars.h"
#include "fight_ui/tutor_manager.h"
#include "fight_ui/ui_manager.h"
#include "fight_ui/win_window.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/pool.h"
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

ENGINE_REGISTER(StartPointManager);
ENGINE_REGISTER(EntryArrow);
ENGINE_REGISTER(StartPointIndicator);

namespace {
// The early call pays this much for a countdown called at once.
constexpr float kFullEarlyBonus = 100;
// The "+N" of an early call rises this far, in 1080-line pixels, while it shows.
constexpr float kBonusRise = 70;
constexpr float kBonusSeconds = 1.2f;
constexpr float kReferenceHeight = 1080;
// The height of an entry's point above the ground, as the map places entries.
constexpr float kEntryStep = 0.56f;
// A route dot's colour before it fades in (at namespace level, so the tween's getter may use it).
constexpr glm::vec4 kDotClear{1, 1, 1, 0};
}  // namespace

// MakeIndicators reads aStartPoints, so the new entries are stored first. The flags start false to
// match the indicators, which are made hidden and wait for ShowHide.
void StartPointManager::SetStart(const std::vector<GraphNode>& startPoints) {
  counter = 0;
  aStartPoints = startPoints;
  shownEntries.assign(startPoints.size(), false);
  MakeIndicators();
}

// Rebuilds the indicators for the current entries and takes the margins from the first one. The
// holder canvas is made once and reused; if making it fails, the next call tries again. Sizes
// follow the screen height at the time of this call: 720 lines give a scaleKoef of 720 / 1080,
// about 0.67.
void StartPointManager::MakeIndicators() {
  scaleKoef = static_cast<float>(engine::Screen::size().y) / kReferenceHeight;
  if (!holder) {
    // A root of its own: a canvas in screen pixels under the fight's interface.
    engine::Object* made = engine::Templates::Instantiate(holderOr.path, nullptr);
    if (!made) {
      engine::log::Error("The entry countdowns cannot be made: {}", engine::Templates::LastError());
      return;
    }
    holder = engine::Ref<engine::Object>(made);
  }
  // An indicator may already be gone, so each one is looked up before its object is destroyed.
  // Clearing the list first would lose the way to those objects.
  for (engine::Ref<StartPointIndicator>& old : aSpObj)
    if (StartPointIndicator* indicator = old.TryGet()) engine::Object::Destroy(&indicator->object());
  aSpObj.clear();
  for (size_t i = 0; i < aStartPoints.size(); ++i) {
    engine::Object* made = engine::Templates::Instantiate(IndicatorOr.path, holder.get());
    auto* indicator = made ? made->GetComponent<StartPointIndicator>() : nullptr;
    // Stopping here leaves fewer indicators than entries, which is why the loops that pair aSpObj
    // with aStartPoints or shownEntries check both sizes. The margins then keep their earlier
    // values.
    if (!indicator) {
      engine::log::Error("An entry countdown cannot be made: {}", engine::Templates::LastError());
      return;
    }
    indicator->manager = this;
    made->transform().SetLocalScale({scaleKoef, scaleKoef, 1});
    made->SetActive(false);
    aSpObj.emplace_back(indicator);
  }
  if (aSpObj.empty() || !aSpObj.front()->UpIndicator) return;
  const StartPointIndicator& first = *aSpObj.front();
  auto* rect = first.UpIndicator->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Half the gauge rounded up keeps a gauge in view whole; one pushed to an edge keeps the reach of
  // its edge arrow (which points off the screen) when that is further.
  const glm::vec2 half = rect->sizeDelta() / 2.0f;
  glm::vec2 reach = half;
  if (const engine::Object* arrow = first.edgeArrow ? first.edgeArrow->Find("Picture") : nullptr)
    if (const auto* picture = arrow->GetComponent<engine::RectTransform>()) {
      // The arrow can be turned to any angle, so the distance to its tip counts on both axes. A
      // picture placed 40 out and 20 high reaches 40 + 20 / 2 = 50.
      const float tip = glm::length(picture->anchoredPosition()) + picture->sizeDelta().y / 2;
      reach = glm::max(reach, glm::vec2(tip));
    }
  halfGauge = glm::ceil(half * scaleKoef);
  const int halfS = static_cast<int>(std::ceil(reach.x * scaleKoef));
  const int halfT = static_cast<int>(std::ceil(reach.y * scaleKoef));
  const glm::ivec2 screen = engine::Screen::size();
  // These are limits for the centre of a pushed gauge, not sizes: on a screen 1920 wide with halfS
  // at 60, x may run from 60 to 1860.
  width = screen.x - halfS;
  height = screen.y - halfT;
  zeroWidth = halfS;
  zeroHeight = halfT;
  engine::log::Debug("{} {} {} {}", rect->sizeDelta().x, rect->sizeDelta().y, width, height);
}

// Both counters are set before ShowHide, because it places the indicators at once and their fill
// is drawn from counter / totalCounter.
void StartPointManager::NewWave() {
  counter = 0;
  const bool first = GlobalVars::FightMode != FightMode::Survival && WaveManager::waveCount == 0;
  totalCounter = first ? FIRST_WAVE_COUNT : OTHER_WAVE_COUNT;
  ShowHide(true);
}

void StartPointManager::ShowHide(bool isShow) {
  isActive = isShow;
  // The arrow belongs to the first entry's countdown and goes with it.
  if (!isShow) HideArrow();
  const bool everyEntry =
      GlobalVars::FightMode == FightMode::Escape || GlobalVars::FightMode == FightMode::Survival;
  // As for the entries' turns, a missing row or one that enables no entry enables them all.
  const auto& table = CalcBalance::StartPointsByWave;
  // A negative wave count turns into a huge index here and so falls back to the empty row, like a
  // wave past the table's end.
  const auto wave = static_cast<size_t>(WaveManager::waveCount);
  const std::vector<bool> none;
  const std::vector<bool>& row = wave < table.size() ? table[wave] : none;
  const auto rowEnables = [&row](size_t i) { return i < row.size() && row[i]; };
  bool anyEnabled = false;
  // Only the columns of existing entries count. With two entries, a row that enables just the
  // third one enables nothing here, so both entries are shown.
  for (size_t i = 0; i < shownEntries.size(); ++i) anyEnabled = anyEnabled || rowEnables(i);
  for (size_t i = 0; i < shownEntries.size(); ++i) {
    shownEntries[i] = isShow && (everyEntry || !anyEnabled || rowEnables(i));
    if (i < aSpObj.size())
      if (StartPointIndicator* indicator = aSpObj[i].TryGet()) indicator->object().SetActive(shownEntries[i]);
  }
  // Shown indicators stand where their entries are from their first frame on.
  if (isShow) PlaceIndicators();
}

// Placement also runs during a pause, so the gauges stay over their entries if the camera moves;
// only the count stands still. The fill drawn this frame is the count before this frame's time is
// added.
void StartPointManager::OnUpdate() {
  PlaceIndicators();
  if (!Fight::isGlobalPause) counter += engine::Time::kFrameTime * static_cast<float>(Fight::kTime);
}

void StartPointManager::PlaceIndicators() {
  engine::Camera* camera = map && map->camera1 ? map->camera1.get() : engine::Camera::main();
  if (!camera) return;
  for (size_t i = 0; i < aSpObj.size() && i < aStartPoints.size(); ++i) {
    StartPointIndicator* indicator = aSpObj[i].TryGet();
    if (indicator && indicator->object().activeSelf()) PlaceIndicator(*indicator, aStartPoints[i], *camera);
  }
}

// Puts the indicator's root at the entry's screen point, even off the screen, and moves only the
// UpIndicator child to keep the gauge in view. ShowBonus and FirstGaugePoint rely on this split
// and add the two positions up again.
void StartPointManager::PlaceIndicator(StartPointIndicator& indicator, const GraphNode& entry,
                                       engine::Camera& camera) {
  const glm::vec3 world =
      Map::iMapToStage(static_cast<float>(entry.x), static_cast<float>(entry.y), kEntryStep);
  const glm::vec3 seen = camera.WorldToScreenPoint(world);
  const glm::vec2 at{seen.x, seen.y + kBelowEntry * scaleKoef};
  if (auto* rect = indicator.object().GetComponent<engine::RectTransform>()) {
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(at);
  }
  // A total of zero or less shows a full gauge instead of dividing by it.
  if (indicator.fillImage) indicator.fillImage->SetFillAmount(totalCounter > 0 ? counter / totalCounter : 1);
  // The edge rule: the gauge keeps to the screen, each axis on its own, and below the HUD's top row;
  // once pushed, it keeps room for its arrow too.
  const glm::vec2 screen(engine::Screen::size());
  const float hudBottom = HudRowBottom();
  // The first clamp only tests whether the bare gauge fits; the second, with wider margins, places
  // one that doesn't. With a halfGauge of 40 and a zeroWidth of 60, an x of 50 stays at 50 while
  // the gauge fits, but an x of 30 goes to 60.
  glm::vec2 gauge = glm::clamp(at, halfGauge, glm::min(screen, glm::vec2(screen.x, hudBottom)) - halfGauge);
  if (gauge != at) {
    const glm::vec2 low(static_cast<float>(zeroWidth), static_cast<float>(zeroHeight));
    const glm::vec2 high(static_cast<float>(width),
                         std::min(static_cast<float>(height), hudBottom - static_cast<float>(zeroHeight)));
    gauge = glm::clamp(at, low, high);
  }
  if (indicator.UpIndicator) {
    // The root is scaled by scaleKoef, so a pixel distance must be divided by it to become a local
    // position: 30 pixels at a scale of 0.5 are 60 units.
    const glm::vec2 offset = (gauge - at) / scaleKoef;
    indicator.UpIndicator->transform().SetLocalPosition({offset.x, offset.y, 0});
  }
  if (indicator.edgeArrow) {
    const glm::vec2 towards = at - gauge;
    // Within one pixel the gauge counts as being in place, since so short a vector gives no useful
    // direction for the arrow.
    const bool atEdge = glm::length(towards) > 1;
    indicator.edgeArrow->SetActive(atEdge);
    // The arrow's picture points up.
    constexpr float kPictureDirection = 90;
    if (atEdge)
      indicator.edgeArrow->transform().SetLocalEulerAngles(
          {0, 0, glm::degrees(std::atan2(towards.y, towards.x)) - kPictureDirection});
  }
}

// The panel counts only while it is active in the hierarchy; otherwise gauges may use the screen
// up to its top. The value is read on each placement, so a row that appears or hides takes effect
// at once.
float StartPointManager::HudRowBottom() const {
  const UIManager* ui = UIManager::instance;
  const engine::Object* row = ui && ui->wavePanel ? ui->wavePanel.get() : nullptr;
  const auto* rect = row && row->activeInHierarchy() ? row->GetComponent<engine::RectTransform>() : nullptr;
  // The wave counter stands in the HUD's top row, with the armour, money and crystals.
  return rect ? rect->WorldRect().min.y : static_cast<float>(engine::Screen::size().y);
}

// Also cuts off the overshoot of the last frame, so that afterwards the fill stays at 1 and an
// early call is worth 0 rather than a negative sum.
bool StartPointManager::IsReadyToWave() {
  if (counter > totalCounter) counter = totalCounter;
  return counter >= totalCounter;
}

// The bonus is the share of the countdown left: at 6 of 15 seconds it is (1 - 0.4) * 100 = 60. It
// must be worked out before counter is filled, which is what makes IsReadyToWave true. A further
// tap in the same countdown then pays 0. Without an indicator the money is still paid, but no text
// is shown.
void StartPointManager::OnClick(StartPointIndicator* spi) {
  if (Fight::isGlobalPause) return;
  const int bonus = engine::Round((1 - counter / totalCounter) * kFullEarlyBonus);
  if (spi) ShowBonus(*spi, bonus);
  Fight::money += bonus;
  WinWindow::StatEarn += bonus;
  UIManager::SetMoney(0);
  counter = totalCounter;
  if (TutorManager::isActive) HideArrow();
}

void StartPointManager::ShowBonus(StartPointIndicator& spi, int bonus) {
  engine::Object* text = holder ? holder->Find("Bonus") : nullptr;
  auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
  auto* rect = text ? text->GetComponent<engine::RectTransform>() : nullptr;
  auto* at = spi.object().GetComponent<engine::RectTransform>();
  if (!label || !rect || !at) return;
  // The indicator hides as the wave starts; the text lives on the canvas and rises on its own.
  const glm::vec3 offset = spi.UpIndicator ? spi.UpIndicator->transform().localPosition() : glm::vec3(0);
  // The gauge may have been pushed away from its entry, so its local offset is turned back into
  // pixels and added to the root's position.
  const glm::vec2 start = at->anchoredPosition() + glm::vec2(offset) * scaleKoef;
  label->SetText("+" + std::to_string(bonus));
  // One text object serves every entry, so a rise still running from an earlier tap must stop
  // first, or it would go on moving the text and hide it too early.
  engine::Tweens::Kill(*text);
  text->SetActive(true);
  text->transform().SetLocalScale({scaleKoef, scaleKoef, 1});
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(start);
  // The tween keeps a reference that it tests on each use, because the text may be destroyed while
  // it rises.
  engine::Ref<engine::RectTransform> moved(rect);
  engine::Tweens::To([moved] { return moved ? moved->anchoredPosition() : glm::vec2(0); },
                     [moved](glm::vec2 value) {
                       if (moved) moved->SetAnchoredPosition(value);
                     },
                     start + glm::vec2(0, kBonusRise * scaleKoef), kBonusSeconds)
      .SetTarget(*text)
      .OnComplete([shown = engine::Ref<engine::Object>(text)] {
        if (shown) shown->SetActive(false);
      });
}

// The delay depends only on the place within a path, so dots with the same index light up together
// on all paths; the one at index 10 starts after 2 seconds.
void StartPointManager::PathDetector(const std::vector<Path>& pathes) {
  for (const Path& path : pathes)
    for (size_t i = 0; i < path.size(); ++i) LightPathPoint(path[i], static_cast<float>(i) * kDotStepSeconds);
}

void StartPointManager::LightPathPoint(const GraphNode& node, float delay) {
  const glm::vec3 at = Map::iMapToStage(static_cast<float>(node.x), static_cast<float>(node.y), kEntryStep);
  engine::Object* made = engine::Pool::Spawn(pathPointOr.path, {at.x, at.y, 0}, &object());
  auto* dot = made ? made->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!dot) {
    engine::log::Error("A dot of the path preview cannot be made: {}", engine::Templates::LastError());
    // An object without a sprite goes straight back to the pool, since no tween will be set up to
    // return it later.
    if (made) engine::Pool::Despawn(made);
    return;
  }
  // A dot taken back from the pool may still carry the tweens of its last use.
  engine::Tweens::Kill(*made);
  constexpr glm::vec4 kShown{1, 1, 1, 1};
  constexpr int kThereAndBack = 2;
  // Colour and scale are set now, not when the tweens begin, so that a dot waiting out its delay
  // stays invisible.
  dot->color = engine::Color(kDotClear);
  made->transform().SetLocalScale({kDotStartScale, kDotStartScale, 1});
  engine::Ref<engine::SpriteRenderer> faded(dot);
  // Two yoyo loops are one fade in and one fade out, so completion comes 2 * 1.5 = 3 seconds after
  // the delay. A dot delayed by 2 seconds returns to the pool at 5.
  engine::Tweens::To([faded] { return faded ? faded->color.rgba : kDotClear; },
                     [faded](glm::vec4 value) {
                       if (faded) faded->color = engine::Color(value);
                     },
                     kShown, kDotFadeSeconds)
      .SetDelay(delay)
      .SetLoops(kThereAndBack, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*made)
      .OnComplete([this, point = engine::Ref<engine::Object>(made)] {
        if (point) OnCompletePoint(*point);
      });
  // This tween shares the fade's delay, duration and loops, so both end together. Only the fade
  // returns the dot; changing one timing alone would cut off the growth or leave it running on a
  // pooled object.
  engine::Tweens::Scale(made->transform(), {kDotScale, kDotScale, 1}, kDotFadeSeconds)
      .SetDelay(delay)
      .SetLoops(kThereAndBack, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::Linear)
      .SetTarget(*made);
}

// The check keeps a dot that has already gone back to the pool from being returned twice.
void StartPointManager::OnCompletePoint(engine::Object& pathPoint) {
  if (engine::Pool::IsSpawned(&pathPoint)) engine::Pool::Despawn(&pathPoint);
}

// Can be called again while the arrow shows: the object is reused, aimed at the current first
// entry, and its pulse restarts. Without entries nothing happens.
void StartPointManager::ShowArrow() {
  if (aStartPoints.empty()) return;
  if (!helpArrow) {
    // A root of its own: a canvas in screen pixels over the battlefield.
    engine::Object* made = engine::Templates::Instantiate(helpArrowOr.path, nullptr);
    if (!made) return;
    helpArrow = engine::Ref<engine::Object>(made);
  }
  const GraphNode& entry = aStartPoints.front();
  engine::log::Debug("entry arrow over ({}, {})", entry.x, entry.y);
  engine::Object& holder = *helpArrow;
  holder.SetActive(true);
  auto* pointer = holder.GetComponent<EntryArrow>();
  if (!pointer || !pointer->arrow) return;
  // Follow needs the camera, manager and world point, so they are set before it is called. Calling
  // it here places the arrow at once instead of waiting for LateFrame.
  pointer->camera = map && map->camera1 ? map->camera1.get() : engine::Camera::main();
  pointer->manager = this;
  pointer->worldPoint = Map::iMapToStage(static_cast<float>(entry.x), static_cast<float>(entry.y), Map::ST);
  pointer->Follow();
  engine::Object& arrow = *pointer->arrow;
  // A pulse stopped midway leaves the arrow enlarged; going back to 1 first keeps the new one
  // between 1 and kArrowPulse.
  engine::Tweens::Kill(arrow);
  arrow.transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tweens::Scale(arrow.transform(), glm::vec3(kArrowPulse, kArrowPulse, 1), kArrowPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(arrow);
}

// The pulse loops without end, so it has to be killed here. The object is only deactivated, ready
// for the next ShowArrow, and a call before the arrow was ever made does nothing.
void StartPointManager::HideArrow() {
  engine::Object* holder = helpArrow.TryGet();
  if (!holder) return;
  if (auto* pointer = holder->GetComponent<EntryArrow>(); pointer && pointer->arrow)
    engine::Tweens::Kill(*pointer->arrow);
  holder->SetActive(false);
}

// Adds the gauge's offset to the root's position, undoing the division by scaleKoef in
// PlaceIndicator. On false, point is left as it was.
bool StartPointManager::FirstGaugePoint(glm::vec2& point) const {
  const StartPointIndicator* indicator = aSpObj.empty() ? nullptr : aSpObj.front().TryGet();
  if (!indicator || !indicator->object().activeInHierarchy()) return false;
  const auto* at = indicator->object().GetComponent<engine::RectTransform>();
  if (!at) return false;
  const glm::vec3 offset =
      indicator->UpIndicator ? indicator->UpIndicator->transform().localPosition() : glm::vec3(0);
  point = at->anchoredPosition() + glm::vec2(offset) * scaleKoef;
  return true;
}

void EntryArrow::LateFrame() { Follow(); }

void EntryArrow::Follow() {
  auto* rect = arrow ? arrow->GetComponent<engine::RectTransform>() : nullptr;
  if (!camera || !rect) return;
  const glm::vec2 screen = glm::vec2(engine::Screen::size());
  // The picture points up from its tip.
  constexpr float kDown = 180;
  constexpr float kPictureDirection = 90;
  // The angle from atan2 is 0 to the right, while the unturned picture points up, at 90. A target
  // straight above therefore gives 90 - 90 = 0, and one to the right gives -90.
  const auto pointFrom = [](glm::vec2 from, glm::vec2 to) {
    return glm::degrees(std::atan2(to.y - from.y, to.x - from.x)) - kPictureDirection;
  };
  rect->SetAnchors({0, 0}, {0, 0});
  glm::vec2 gauge{0.0f};
  if (manager && manager->FirstGaugePoint(gauge)) {
    // On a 1920 by 1080 screen with the gauge at (100, 540), the side is (1, 0), the tip stands at
    // (186, 540) and the angle is 90, which points left at the gauge. A gauge at the screen's
    // centre has no inward direction, so (0, -1) stands in, as normalizing a zero vector has no
    // valid result.
    const glm::vec2 inwards = screen * 0.5f - gauge;
    const glm::vec2 side = glm::length(inwards) > 1 ? glm::normalize(inwards) : glm::vec2(0, -1);
    const glm::vec2 tip = gauge + side * kBesideGauge * manager->scaleKoef;
    rect->SetAnchoredPosition(tip);
    arrow->transform().SetLocalEulerAngles({0, 0, pointFrom(tip, gauge)});
    return;
  }
  const glm::vec3 seen = camera->WorldToScreenPoint(worldPoint);
  const glm::vec2 target{seen.x, seen.y};
  // For an entry in view the clamp changes nothing, so target and tip agree. At a width of 1920, a
  // target x of 2000 puts the tip at 1896, and the distance between them then gives the arrow its
  // direction.
  const glm::vec2 tip = glm::clamp(target, glm::vec2(kEdgeMargin), screen - kEdgeMargin);
  rect->SetAnchoredPosition(tip);
  // Turned down at a shown entry, and towards one off the screen.
  const float angle = glm::length(target - tip) > 1 ? pointFrom(tip, target) : kDown;
  arrow->transform().SetLocalEulerAngles({0, 0, angle});
}

// The manager is set by MakeIndicators right after the indicator is made; without one a tap does
// nothing.
void StartPointIndicator::OnClick() {
  if (manager) manager->OnClick(this);
}

void StartPointIndicator::SetState(bool isPlate) {
  if (plate) plate->SetActive(isPlate);
}

// ShowHide switches indicators on and off, so the pulse starts anew each time. Resetting the scale
// matters because Disabled may have stopped the last pulse at any size, and the new one must run
// from kSkullRestScale.
void StartPointIndicator::Enabled() {
  if (!skull) return;
  engine::Transform& transform = skull->transform();
  engine::Tweens::Kill(*skull);
  transform.SetLocalScale({kSkullRestScale, kSkullRestScale, 1});
  engine::Tweens::Scale(transform, {kSkullPulseScale, kSkullPulseScale, 1}, kSkullPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(*skull);
}

// The endless pulse would otherwise go on for a hidden skull.
void StartPointIndicator::Disabled() {
  if (skull) engine::Tweens::Kill(*skull);
}
