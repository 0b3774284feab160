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
#include "platform/scene/registry.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"

ENGINE_REGISTER(StartPointManager);
ENGINE_REGISTER(EntryArrow);

namespace {
// The early call pays this much for a countdown called at once.
constexpr float kFullEarlyBonus = 100;
}  // namespace

void StartPointManager::SetStart(const std::vector<GraphNode>& startPoints) {
  counter = 0;
  aStartPoints = startPoints;
  shownEntries.assign(startPoints.size(), false);
}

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
  const auto wave = static_cast<size_t>(WaveManager::waveCount);
  const std::vector<bool> none;
  const std::vector<bool>& row = wave < table.size() ? table[wave] : none;
  const auto rowEnables = [&row](size_t i) { return i < row.size() && row[i]; };
  bool anyEnabled = false;
  for (size_t i = 0; i < shownEntries.size(); ++i) anyEnabled = anyEnabled || rowEnables(i);
  for (size_t i = 0; i < shownEntries.size(); ++i)
    shownEntries[i] = isShow && (everyEntry || !anyEnabled || rowEnables(i));
}

void StartPointManager::OnUpdate() {
  if (!Fight::isGlobalPause) counter += engine::Time::kFrameTime * static_cast<float>(Fight::kTime);
}

bool StartPointManager::IsReadyToWave() {
  if (counter > totalCounter) counter = totalCounter;
  return counter >= totalCounter;
}

void StartPointManager::OnClick() {
  if (Fight::isGlobalPause) return;
  const int bonus = engine::Round((1 - counter / totalCounter) * kFullEarlyBonus);
  Fight::money += bonus;
  WinWindow::StatEarn += bonus;
  UIManager::SetMoney(0);
  counter = totalCounter;
  if (TutorManager::isActive) HideArrow();
}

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
  pointer->camera = map && map->camera1 ? map->camera1.get() : engine::Camera::main();
  pointer->worldPoint = Map::iMapToStage(static_cast<float>(entry.x), static_cast<float>(entry.y), Map::ST);
  pointer->Follow();
  engine::Object& arrow = *pointer->arrow;
  engine::Tweens::Kill(arrow);
  arrow.transform().SetLocalScale(glm::vec3(1.0f));
  engine::Tweens::Scale(arrow.transform(), glm::vec3(kArrowPulse, kArrowPulse, 1), kArrowPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(arrow);
}

void StartPointManager::HideArrow() {
  engine::Object* holder = helpArrow.TryGet();
  if (!holder) return;
  if (auto* pointer = holder->GetComponent<EntryArrow>(); pointer && pointer->arrow)
    engine::Tweens::Kill(*pointer->arrow);
  holder->SetActive(false);
}

void EntryArrow::LateFrame() { Follow(); }

void EntryArrow::Follow() {
  auto* rect = arrow ? arrow->GetComponent<engine::RectTransform>() : nullptr;
  if (!camera || !rect) return;
  const glm::vec3 seen = camera->WorldToScreenPoint(worldPoint);
  const glm::vec2 target{seen.x, seen.y};
  const glm::vec2 screen = glm::vec2(engine::Screen::size());
  const glm::vec2 tip = glm::clamp(target, glm::vec2(kEdgeMargin), screen - kEdgeMargin);
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(tip);
  // The picture points up from its tip: turned down at a shown entry, and towards one off the
  // screen.
  constexpr float kDown = 180;
  constexpr float kPictureDirection = 90;
  const glm::vec2 towards = target - tip;
  const float angle =
      glm::length(towards) > 1 ? glm::degrees(std::atan2(towards.y, towards.x)) - kPictureDirection : kDown;
  arrow->transform().SetLocalEulerAngles({0, 0, angle});
}
