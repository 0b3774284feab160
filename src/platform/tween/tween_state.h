#pragma once

#include "platform/tween/tween.h"

// The inner state of a tween, shared by its handles and the tween manager.
namespace engine {

struct TweenState {
  enum class Kind { Value, Jump, Path, Sequence, Timer };
  using Values = Tweens::Values;

  Kind kind = Kind::Value;
  int channels = 1;
  bool integer = false;
  std::function<Values()> get;
  std::function<void(const Values&)> set;
  Values endInput{};
  Values start{};
  Values end{};

  float jumpPower = 0;
  int jumps = 1;

  Transform* transform = nullptr;
  std::vector<glm::vec3> waypointsInput;
  PathOptions pathOptions;
  TweenPath path;
  float lastFraction = 0;

  struct Item {
    float at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  std::vector<Item> items;
  float lastItemStart = 0;

  Ease ease = kDefaultEase;
  float delay = 0;
  float duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool speedBased = false;
  bool fromApplied = false;
  float scale = 1;
  std::shared_ptr<Lifetime> target;
  std::string id;

  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::function<void(int)> onWaypoint;

  // The first frame in which the tween advances: the one after the frame that made it.
  long firstFrame = 0;
  bool active = true;
  bool playing = true;
  bool started = false;
  bool inSequence = false;
  // In the manager's index by target; a tween leaves it as soon as it ends, so that code that kills
  // and restarts the tweens of one object many times within a frame finds only the live ones.
  bool indexed = false;
  float delayElapsed = 0;
  float position = 0;
  int completedLoops = 0;

  // Loops as counted: 0 plays once, a negative count never ends.
  int LoopCount() const { return loops == 0 ? 1 : loops; }
  bool Endless() const { return loops < 0; }
  float TotalDuration() const { return Endless() ? -1.0f : duration * static_cast<float>(LoopCount()); }
  bool TargetGone() const { return target && !target->alive; }
};

}  // namespace engine
