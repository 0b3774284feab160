#pragma once

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/tween/ease.h"
#include "platform/tween/path.h"

// Tweens: values animated over time, also used as timers.
// - A tween is made by `Tweens::...`, set up with the chained setters in the same frame, and first
//   advances in the next frame. A duration of 0 therefore ends in the next frame.
// - Tweens may be made and killed from any callback, their own included; killing skips completion.
//   A handle to a finished or killed tween is inert: its setters and controls do nothing, its
//   queries answer as for an ended tween.
// - A tween with a target goes on while the target is inactive and ends (without completion) when
//   the target is destroyed.
// - Loops: -1 or less is endless, 0 counts as one, each leg of a back-and-forth loop is one.
// - The default ease is out-quad. Time advances by frame time x the global scale x the tween's own.
// - `Tweens::PauseAll` pauses the tweens alive at that moment; tweens made later run.
namespace engine {

class Transform;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

struct PathOptions {
  PathType type = PathType::Linear;
  int resolution = 10;
  // Turns the target so that its +x axis points along the path, looking this far ahead (a
  // fraction of the path); 0 keeps the rotation.
  float lookAhead = 0;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is added to the value at the start.
  Tween& SetRelative(bool relative = true);
  // Runs from the end value to the current one; the target jumps to the end value at once.
  Tween& From();
  // The duration given is a speed in units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetTimeScale(float scale);
  Tween& SetTarget(const Lived& target);
  Tween& SetId(std::string id);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  // Path tweens: called with the index of each waypoint reached (0 at the start), also several
  // in one frame, in order.
  Tween& OnWaypoint(std::function<void(int)> callback);

  void Kill(bool complete = false);
  // Jumps to the end and completes.
  void Complete();
  void Pause();
  void Play();
  void Restart();

  bool IsActive() const;
  bool IsPlaying() const;
  float timeScale() const;
  float Elapsed() const;
  float Duration() const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }

  const std::shared_ptr<TweenState>& state() const { return state_; }

 private:
  std::shared_ptr<TweenState> state_;
};

// Several tweens played as one on a timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}
  Sequence& Append(const Tween& tween);
  // Starts with the tween appended or inserted last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
};

class Tweens {
 public:
  using Values = std::array<float, 4>;

  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
                  float duration);
  static Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
                  float duration);
  static Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
                  float duration);
  // Whole numbers: the value is rounded at each step.
  static Tween ToInt(std::function<int()> get, std::function<void(int)> set, int end, float duration);

  static Tween Move(Transform& transform, glm::vec3 end, float duration);
  static Tween MoveLocal(Transform& transform, glm::vec3 end, float duration);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween Scale(Transform& transform, glm::vec3 end, float duration);
  // Euler angles as given, past 360 degrees too.
  static Tween Rotate(Transform& transform, glm::vec3 end, float duration);
  static Tween RotateLocal(Transform& transform, glm::vec3 end, float duration);
  // Moves to `end` in `jumps` arcs of height `power`.
  static Tween Jump(Transform& transform, glm::vec3 end, float power, int jumps, float duration);
  // Moves along waypoints starting from the current position, which is waypoint 0.
  static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                    PathOptions options = {});
  static Tween DelayedCall(float seconds, std::function<void()> callback);
  static Sequence NewSequence();

  static void SetTimeScale(float scale);
  static float timeScale();
  static int Kill(const Lived& target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Pause(const Lived& target);
  static int Play(const Lived& target);
  static int PauseAll();
  static int PlayAll();
  static bool IsTweening(const Lived& target);
  static int ActiveCount();

  // Engine side: advances every tween by one frame; the frame loop calls it.
  static void Update(float frameTime);
  static void Reset();
};

}  // namespace engine
