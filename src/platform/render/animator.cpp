/*
 * Plays clips on scene objects by writing track values into them and calling handlers for the
 * events passed. Enabled animators enter a shared list, which AdvanceAll walks in World's
 * animation phase. Advance moves the time, Sample applies the tracks and FireEvents calls the
 * handlers, in that order, so handlers see the new pose. A handler may replay, stop or destroy its
 * animator; a generation count raised by Play and Stop, together with handles that notice
 * destruction, tells the code above it when to give up.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {

ENGINE_REGISTER(Animator);

namespace {

// A runaway speed plays at most this many loops a frame.
constexpr int kMaxLoopsPerFrame = 64;

std::vector<Ref<Animator>>& Running() {
  static std::vector<Ref<Animator>> running;
  return running;
}

// Initialised only for its side effect: the comma expression adds the system at program start.
// Each run advances by the fixed frame time, not by measured time.
[[maybe_unused]] const bool kInstalled =
    (World::AddSystem(FramePhase::Animation, [] { Animator::AdvanceAll(Time::kFrameTime); }), true);

// A field setter that ignores load problems: clips were checked when they were read.
class QuietContext final : public LoadContext {
 public:
  void Fail(std::string message) override { problem = std::move(message); }
  void Defer(std::string, std::function<bool(Object*)>) override {}
  // No load pass follows here, so finishing work runs at once.
  void After(std::function<void()> finish) override { finish(); }
  std::string problem;
};

void SetTransform(Transform& transform, std::string_view field, float value) {
  // Gives 0, 1 or 2, so "localScale.y" is axis 1. The other two axes are read and written back
  // unchanged, which lets separate tracks drive them.
  const int axis = field.back() - 'x';
  if (field.starts_with("localPosition")) {
    glm::vec3 position = transform.localPosition();
    position[axis] = value;
    transform.SetLocalPosition(position);
  } else if (field.starts_with("localScale")) {
    glm::vec3 scale = transform.localScale();
    scale[axis] = value;
    transform.SetLocalScale(scale);
  } else {
    glm::vec3 angles = transform.localEulerAngles();
    angles[axis] = value;
    transform.SetLocalEulerAngles(angles);
  }
}

// The key in force at `time`: the last one at or before it.
size_t StepKey(const std::vector<AnimationClip::Key>& keys, float time) {
  // With keys at 0, 0.5 and 1, time 0.7 gives index 1. A time before the first key gives 0, and of
  // several keys at one time the last wins.
  size_t index = 0;
  while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
  return index;
}

// Holds the first and last values outside the keys. From 1 at time 0 to 0 at time 0.8, time 0.2 is
// a quarter of the way and gives 0.75.
float Blend(const std::vector<AnimationClip::Key>& keys, float time) {
  if (time <= keys.front().time) return keys.front().number;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
      return keys[i - 1].number + (keys[i].number - keys[i - 1].number) * t;
    }
  return keys.back().number;
}

void Apply(Object& root, const AnimationClip::Track& track, float time) {
  Object* target = root.Find(track.path);
  // A path with no object is skipped without a warning.
  if (!target) return;
  const AnimationClip::Key& step = track.keys[StepKey(track.keys, time)];
  if (track.component == "Object") {
    // Activity steps even when the keys are numbers: 0.4 is off and 0.5 is on.
    target->SetActive(step.number >= 0.5f);
    return;
  }
  if (track.component == "Transform") {
    SetTransform(target->transform(), track.field,
                 track.kind == AnimationClip::TrackKind::Number ? Blend(track.keys, time) : step.number);
    return;
  }
  for (const auto& component : target->components()) {
    if (component->TypeName() != track.component) continue;
    const ComponentType* type = ComponentRegistry::TypeOf(*component);
    const FieldInfo* field = type ? type->FindField(track.field) : nullptr;
    if (!field) return;
    switch (track.kind) {
      case AnimationClip::TrackKind::Number: field->setNumber(*component, Blend(track.keys, time)); break;
      case AnimationClip::TrackKind::Flag: field->setNumber(*component, step.number); break;
      case AnimationClip::TrackKind::Text: field->setText(*component, step.text); break;
      case AnimationClip::TrackKind::Sprite: {
        QuietContext quiet;
        // Sets the sprite from its name, as text in scene data would; a failure ends in the quiet
        // context.
        field->parse(*component, step.text, quiet);
        break;
      }
    }
    // Only the first component of the type is animated.
    return;
  }
}

// Converts the text to the kind the handler declares: "12" becomes 12 for an Int, and text with no
// leading number becomes 0. A Bool is true only for "true" or "1".
HandlerArg ArgFor(const HandlerInfo& handler, const AnimationClip::ClipEvent& event) {
  if (!event.hasArg) return {};
  switch (handler.arg) {
    case ArgKind::Int: return static_cast<int>(std::strtol(event.arg.c_str(), nullptr, 10));
    case ArgKind::Float: return std::strtof(event.arg.c_str(), nullptr);
    case ArgKind::Bool: return event.arg == "true" || event.arg == "1";
    case ArgKind::String: return event.arg;
    case ArgKind::None: break;
  }
  return {};
}

}  // namespace

bool Animator::HasState(std::string_view name) const {
  return std::any_of(clips.begin(), clips.end(),
                     [name](const ClipRef& ref) { return ref.clip && ref.clip->name == name; });
}

// The first clip with the name wins. An unknown name leaves the current clip playing and returns
// false.
bool Animator::Play(std::string_view name, float normalizedTime) {
  for (const ClipRef& ref : clips) {
    if (!ref.clip || ref.clip->name != name) continue;
    // A plain pointer: the entry in clips is what this class relies on to keep the clip alive.
    current_ = ref.clip.get();
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * current_->length;
    playing_ = true;
    // Play fires no events itself; this makes the next Advance include those exactly at the start
    // time.
    atStart_ = true;
    ++generation_;
    // Shows the new pose at once instead of a frame later.
    Sample();
    return true;
  }
  log::Warning("{}: the animator has no state '{}'", object().Path(), name);
  return false;
}

// The clip and time are kept, so currentState still names the clip and the pose stays. The new
// generation ends a FireEvents in progress.
void Animator::Stop() {
  playing_ = false;
  ++generation_;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

void Animator::Sample() {
  if (!current_) return;
  // Tracks apply in file order, so of two on the same field the later one wins.
  for (const AnimationClip::Track& track : current_->tracks) Apply(object(), track, time_);
}

// Fires events after from up to and including to; with inclusive set, those at from as well. An
// event at 0.4 thus fires in the step that ends at 0.4 and not again in the next. Returns false
// when the caller must not go on with this clip.
bool Animator::FireEvents(float from, float to, bool inclusive) {
  const unsigned generation = generation_;
  const Ref<Animator> self(this);
  const AnimationClip* clip = current_;
  for (const AnimationClip::ClipEvent& event : clip->events) {
    if (event.time > to) break;
    if (event.time < from || (!inclusive && event.time == from)) continue;
    bool handled = false;
    // The object's components may change while handlers run; walk a copy of handles.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object().components()) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
      // Empty when an earlier handler destroyed the component.
      Component* component = target.TryGet();
      if (!component) continue;
      const ComponentType* type = ComponentRegistry::TypeOf(*component);
      const HandlerInfo* handler = type ? type->FindHandler(event.handler) : nullptr;
      if (!handler) continue;
      handled = true;
      handler->call(*component, ArgFor(*handler, event));
      // A handler that destroyed, deactivated (a pooled effect going back) or replayed the
      // animator ends this frame's events.
      if (!self || generation_ != generation || object().isDestroying() || !isActiveAndEnabled())
        return false;
    }
    if (!handled) log::Warning("{}: no component takes the clip event '{}'", object().Path(), event.handler);
  }
  return true;
}

void Animator::Advance(float seconds) {
  if (!playing_ || !current_) return;
  const Ref<Animator> self(this);
  // A negative speed counts as 0: the clip holds its place rather than running backwards.
  float remaining = seconds * std::max(speed, 0.0f);
  const AnimationClip* clip = current_;
  // With length 0.5, time 0.4 and 1.2 seconds to play, the end is passed three times and the time
  // ends at 0.1. At the cap the time left over is dropped.
  for (int loops = 0; loops < kMaxLoopsPerFrame; ++loops) {
    const bool inclusive = atStart_;
    // Cleared before handlers run, since a handler that calls Play sets it again.
    atStart_ = false;
    const float from = time_;
    const float to = time_ + remaining;
    if (to < clip->length) {
      // Stored before the events fire, so a handler's Play is not overwritten.
      time_ = to;
      Sample();
      FireEvents(from, to, inclusive);
      return;
    }
    time_ = clip->length;
    // The end pose is shown and the end events fire before the clip wraps or stops.
    Sample();
    if (!FireEvents(from, clip->length, inclusive) || !self) return;
    if (!clip->loop) {
      playing_ = false;
      // The next clip starts at its beginning; what remains of this frame's time is not carried
      // over.
      if (!clip->next.empty()) Play(clip->next);
      return;
    }
    remaining = to - clip->length;
    time_ = 0;
    // Makes events at time 0 fire on each loop, not only the first.
    atStart_ = true;
  }
}

void Animator::AdvanceAll(float seconds) {
  // Walks a copy, because handlers can enable or disable animators and so change the list. One
  // enabled meanwhile first advances in the next frame.
  const std::vector<Ref<Animator>> running = Running();
  for (const Ref<Animator>& animator : running)
    if (Animator* alive = animator.TryGet(); alive && alive->isActiveAndEnabled()) alive->Advance(seconds);
}

void Animator::Enabled() {
  Running().emplace_back(this);
  if (!playOnEnable) return;
  // A named state takes precedence over the first clip.
  if (!state.empty()) {
    Play(state);
  } else if (!clips.empty() && clips.front().clip) {
    Play(clips.front().clip->name);
  }
}

void Animator::Disabled() {
  auto& running = Running();
  // Also drops handles whose animator is gone. A second call finds nothing more to remove, so
  // Destroyed may follow Disabled.
  std::erase_if(running, [this](const Ref<Animator>& ref) { return !ref || ref.TryGet() == this; });
}

void Animator::Destroyed() { Disabled(); }

}  // namespace engine
