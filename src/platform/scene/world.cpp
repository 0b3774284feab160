/*
 * Owns the object tree and runs the frame: input, queued starts, physics steps, frame hooks,
 * routines, timers, systems and destruction, in a fixed order. One shared state holds the roots,
 * the list of components that get hooks, the queues, the routines and the timers. Hooks may change
 * these lists while they are being walked, so removals mostly leave a hole or a mark that is swept
 * up later in the frame. Destruction is queued through handles and carried out near the frame's
 * end, after which the clock advances.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/base/main_thread.h"
#include "platform/scene/component.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

namespace engine {
namespace {

// Marks a component that has no slot in the listed vector; as the largest size_t it can't clash
// with a real index.
constexpr size_t kNotListed = static_cast<size_t>(-1);

struct RoutineEntry {
  Component* owner;
  unsigned long id;
  Routine::Handle handle;
  // True while the coroutine's own code is executing. Its frame must not be destroyed then, so a
  // stop during that time only sets `stopped`.
  bool running = false;
  bool stopped = false;
};

struct TimerEntry {
  Component* owner;
  std::function<void()> work;
  // The wait until the next call; after the first call of a repeating timer it is replaced by
  // `period`.
  float delay;
  float period;
  float elapsed = 0;
  bool cancelled = false;
};

struct System {
  int order;
  std::function<void()> work;
};

struct State {
  // Objects still alive at the program's exit unlist their components as they go, so they must
  // go while the lists they touch still stand.
  ~State() {
    sceneRoots.clear();
    keptRoots.clear();
  }

  std::vector<std::unique_ptr<Object>> sceneRoots;
  std::vector<std::unique_ptr<Object>> keptRoots;
  // Components that get frame hooks; destroyed or disabled ones leave a hole until compaction.
  std::vector<Component*> listed;
  // The number of null slots in `listed`, which decides when compaction pays.
  size_t holes = 0;
  // Queues hold handles rather than pointers, so an entry whose target dies before its turn is
  // simply skipped.
  std::vector<Ref<Component>> startQueue;
  std::vector<Ref<Object>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;
  // Entries are held by pointer so that their addresses survive growth of the vector while a
  // routine or timer is running.
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  std::vector<std::unique_ptr<TimerEntry>> timers;
  // How many entries of each list a component owns: stopping the routines and timers of a
  // component that has none, as every deactivation does, then costs no walk of the lists.
  std::unordered_map<const Component*, size_t> routineOwners;
  // Counts include stopped or cancelled entries until the sweep erases them, so a nonzero count
  // doesn't prove that something is still active.
  std::unordered_map<const Component*, size_t> timerOwners;
  std::array<std::vector<System>, static_cast<size_t>(FramePhase::Count)> systems;
  std::vector<std::function<void()>> endActions;
  float physicsTime = 0;
  unsigned long nextRoutineId = 1;
};

State& S() {
  static State state;
  return state;
}

void RunSystems(FramePhase phase) {
  auto& systems = S().systems[static_cast<size_t>(phase)];
  for (size_t i = 0; i < systems.size(); ++i) systems[i].work();
}

// Calls a hook on every listed component that has started; the list may grow meanwhile, and what
// joins is called from the next frame on.
template <typename Hook>
void ForEachListed(Hook hook) {
  // Slots are read by index on each turn because a hook may list a component and make the vector
  // reallocate. Null slots are those unlisted, perhaps earlier in this same pass.
  auto& listed = S().listed;
  const size_t count = listed.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = listed[i];
    if (component) hook(component);
  }
}

void CompactListed() {
  State& s = S();
  // Compacts once holes reach half the size plus 8: a list of 40 needs 28 holes, and one shorter
  // than 16 is never compacted.
  if (s.holes * 2 < s.listed.size() + 16) return;
  size_t kept = 0;
  for (Component* component : s.listed) {
    if (!component) continue;
    s.listed[kept] = component;
    ++kept;
  }
  // The survivors keep their order but have moved, so their stored indices are wrong until
  // ReindexListed runs.
  s.listed.resize(kept);
  s.holes = 0;
}

// Frees the coroutine but leaves the entry in the list for RunRoutines to erase. Clearing the
// handle makes a second call harmless.
void DestroyRoutine(RoutineEntry& entry) {
  if (entry.handle) Routine::DestroyChain(entry.handle);
  entry.handle = {};
  entry.stopped = true;
}

// Stops the routines and timers of every component in the subtree. The Destroyed hooks themselves
// are called afterwards by DestroyedHooksInSubtree, so they run with none of this work pending.
void CallDestroyedHooks(Object& object) {
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* component = object.components()[i].get();
    World::StopRoutines(component);
    World::CancelTimers(component);
  }
  for (size_t i = 0; i < object.childCount(); ++i) CallDestroyedHooks(*object.child(i));
}

}  // namespace

// Separated so that the friend declarations in Component reach it.
struct WorldAccess {
  static void Start(Component* c) {
    // Set before the call, so that a component queued again from inside its own Start isn't
    // started twice.
    c->started_ = true;
    c->Start();
  }
  static void Frame(Component* c) { c->Frame(); }
  static void LateFrame(Component* c) { c->LateFrame(); }
  static void Physics(Component* c) { c->PhysicsStep(); }
  static bool Started(Component* c) { return c->started_; }
  static size_t& Index(Component* c) { return c->listIndex_; }
  static void Focus(Component* c, bool f) { c->Focus(f); }
  static void ApplicationPause(Component* c, bool p) { c->ApplicationPause(p); }
  static void Destroyed(Component* c) {
    // A component that was never created gets no Destroyed hook either.
    if (c->created_) c->Destroyed();
  }
  static bool IsListedActive(Component* c) { return c->listIndex_ != kNotListed; }
};

void World::ListComponent(Component* component) {
  size_t& index = WorldAccess::Index(component);
  if (index != kNotListed) return;
  index = S().listed.size();
  S().listed.push_back(component);
}

void World::UnlistComponent(Component* component) {
  size_t& index = WorldAccess::Index(component);
  if (index == kNotListed) return;
  State& s = S();
  // The slot is emptied, not erased: erasing would shift later components under a ForEachListed in
  // progress and make their indices wrong. The comparison keeps a stale index from clearing
  // another component's slot.
  if (index < s.listed.size() && s.listed[index] == component) {
    s.listed[index] = nullptr;
    ++s.holes;
  }
  index = kNotListed;
}

void World::QueueStart(Component* component) { S().startQueue.emplace_back(component); }

namespace {

void RunStarts() {
  State& s = S();
  // Starts may enable more components; they start in this same pass.
  for (size_t i = 0; i < s.startQueue.size(); ++i) {
    Component* component = s.startQueue[i].TryGet();
    // The same component may be queued more than once; the started check lets only the first entry
    // through.
    if (!component || WorldAccess::Started(component) || !component->isActiveAndEnabled()) continue;
    WorldAccess::Start(component);
  }
  // Those that were disabled before their start wait for their next enabling.
  s.startQueue.clear();
}

void ReindexListed() {
  State& s = S();
  for (size_t i = 0; i < s.listed.size(); ++i)
    if (s.listed[i]) WorldAccess::Index(s.listed[i]) = i;
}

// Turns frames of 1/60 s into steps of 0.02 s, carrying over the rest. From zero, the first frame
// runs no step (0.0167), the second runs one and leaves about 0.0133, and so on: roughly five
// steps in six frames.
void RunPhysics() {
  State& s = S();
  s.physicsTime += Time::kFrameTime;
  while (s.physicsTime >= Time::kPhysicsStep) {
    s.physicsTime -= Time::kPhysicsStep;
    ForEachListed([](Component* c) {
      if (WorldAccess::Started(c)) WorldAccess::Physics(c);
    });
  }
}

bool Owns(const std::unordered_map<const Component*, size_t>& owners, const Component* owner) {
  return owners.contains(owner);
}

// Removes the owner at zero, because Owns tests only whether the key is present.
void Disown(std::unordered_map<const Component*, size_t>& owners, const Component* owner) {
  const auto found = owners.find(owner);
  if (found != owners.end() && --found->second == 0) owners.erase(found);
}

void RunRoutines() {
  auto& routines = S().routines;
  // Routines added during this pass wait for the next frame; AddRoutine has already begun them.
  const size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines[i];
    if (entry.stopped || !entry.handle) continue;
    entry.running = true;
    const bool goesOn = Routine::Step(entry.handle, Time::kFrameTime);
    entry.running = false;
    // Covers both a routine that has ended and one stopped during its own step, which could only
    // be marked at the time.
    if (!goesOn || entry.stopped) DestroyRoutine(entry);
  }
  // Erasing waits until the pass is over, so indices hold during it. Each erased entry also lowers
  // its owner's count.
  std::erase_if(routines, [](const auto& entry) {
    if (!entry->stopped || entry->running) return false;
    Disown(S().routineOwners, entry->owner);
    return true;
  });
}

void RunTimers() {
  auto& timers = S().timers;
  // Timers added by the work of others start counting in the next frame.
  const size_t count = timers.size();
  for (size_t i = 0; i < count; ++i) {
    TimerEntry* timer = timers[i].get();
    if (timer->cancelled) continue;
    timer->elapsed += Time::kFrameTime;
    if (timer->elapsed < timer->delay) continue;
    if (timer->period > 0) {
      // Subtracting rather than zeroing keeps the overshoot, so a repeating timer doesn't drift:
      // one due at 0.5 s and reached at 0.51 s starts its next period at 0.01 s. It fires at most
      // once per frame.
      timer->elapsed -= timer->delay;
      timer->delay = timer->period;
    } else {
      // Marked before the work runs, so HasTimers called from inside that work no longer counts
      // this timer.
      timer->cancelled = true;
    }
    // The work may add timers, so the entry is reached through the stable pointer.
    std::function<void()> work = timer->work;
    work();
  }
  std::erase_if(timers, [](const auto& timer) {
    if (!timer->cancelled) return false;
    Disown(S().timerOwners, timer->owner);
    return true;
  });
}

}  // namespace

namespace {
bool inFrame = false;
}  // namespace

bool World::InFrame() { return inFrame; }

// Hooks in this frame see the time at which it began, since the clock advances last; the first
// frame after a reset sees zero.
void World::RunFrame() {
  inFrame = true;
  RunSystems(FramePhase::Input);
  MainThread::RunPending();
  RunStarts();
  RunPhysics();
  // Components that physics hooks created or enabled get their Start before the Frame hooks below.
  RunStarts();
  ForEachListed([](Component* c) {
    if (WorldAccess::Started(c)) WorldAccess::Frame(c);
  });
  RunRoutines();
  RunTimers();
  RunSystems(FramePhase::Tweens);
  ForEachListed([](Component* c) {
    if (WorldAccess::Started(c)) WorldAccess::LateFrame(c);
  });
  RunSystems(FramePhase::Animation);
  RunSystems(FramePhase::EndOfFrame);
  ProcessDestroys();
  // An action may add further actions, which run in this same loop. Each is moved out first
  // because that growth could relocate the vector under the running function.
  for (size_t i = 0; i < S().endActions.size(); ++i) {
    std::function<void()> action = std::move(S().endActions[i]);
    action();
  }
  S().endActions.clear();
  // Destroys what the end-of-frame actions queued, so that it doesn't live on into the next frame.
  ProcessDestroys();
  // Compaction happens here because none of this frame's walks over the list is in progress. The
  // condition repeats the one in CompactListed, and the indices must be renewed right after.
  if (S().holes * 2 >= S().listed.size() + 16) {
    CompactListed();
    ReindexListed();
  }
  Preferences::CommitFrame();
  Time::AdvanceFrame();
  inFrame = false;
}

void World::AddSystem(FramePhase phase, std::function<void()> work, int order) {
  auto& systems = S().systems[static_cast<size_t>(phase)];
  // Inserting after equal orders keeps systems of the same order in the sequence they were added.
  const auto at = std::upper_bound(systems.begin(), systems.end(), order,
                                   [](int o, const System& system) { return o < system.order; });
  systems.insert(at, System{order, std::move(work)});
}

void World::AddEndOfFrameAction(std::function<void()> action) { S().endActions.push_back(std::move(action)); }

std::vector<Object*> World::Roots() {
  std::vector<Object*> roots;
  for (const auto& root : S().sceneRoots) roots.push_back(root.get());
  for (const auto& root : S().keptRoots) roots.push_back(root.get());
  return roots;
}

// With a slash, the first name must match an active root and the rest is looked up below it:
// "Canvas/Panel" seeks "Panel" from the root "Canvas". If that fails, the next root of the same
// name is tried. Without a slash, each active root is compared and then searched in depth.
Object* World::Find(std::string_view nameOrPath) {
  const size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = nameOrPath.substr(0, slash);
    for (Object* root : Roots()) {
      if (root->name() != first || !root->activeInHierarchy()) continue;
      Object* found = root->Find(nameOrPath.substr(slash + 1));
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  for (Object* root : Roots()) {
    if (!root->activeInHierarchy()) continue;
    if (root->name() == nameOrPath) return root;
    Object* found = root->FindDeep(nameOrPath);
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

namespace {

void CollectTagged(Object& object, std::string_view tag, std::vector<Object*>& found) {
  // An inactive object hides its whole subtree. Otherwise a parent is found before its children.
  if (!object.activeInHierarchy()) return;
  if (object.tag() == tag) found.push_back(&object);
  for (size_t i = 0; i < object.childCount(); ++i) CollectTagged(*object.child(i), tag, found);
}

void BroadcastTo(Object& object, const std::function<void(Component*)>& hook) {
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* component = object.components()[i].get();
    if (component->enabled()) hook(component);
  }
  for (size_t i = 0; i < object.childCount(); ++i) BroadcastTo(*object.child(i), hook);
}

}  // namespace

Object* World::FindWithTag(std::string_view tag) {
  std::vector<Object*> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) {
  std::vector<Object*> found;
  for (Object* root : Roots()) CollectTagged(*root, tag, found);
  return found;
}

void World::BroadcastFocus(bool hasFocus) {
  for (Object* root : Roots())
    BroadcastTo(*root, [hasFocus](Component* c) { WorldAccess::Focus(c, hasFocus); });
}

void World::BroadcastPause(bool paused) {
  for (Object* root : Roots())
    BroadcastTo(*root, [paused](Component* c) { WorldAccess::ApplicationPause(c, paused); });
}

// Climbs to the root first, so passing a child keeps its entire tree. A root already kept is not
// in the scene list, and the call does nothing.
void World::KeepAcrossScenes(Object* object) {
  while (object && object->parent()) object = object->parent();
  if (!object) return;
  auto& roots = S().sceneRoots;
  const auto at =
      std::find_if(roots.begin(), roots.end(), [object](const auto& r) { return r.get() == object; });
  if (at == roots.end()) return;
  S().keptRoots.push_back(std::move(*at));
  roots.erase(at);
}

bool World::IsKeptAcrossScenes(const Object* object) {
  while (object && object->parent()) object = object->parent();
  for (const auto& root : S().keptRoots)
    if (root.get() == object) return true;
  return false;
}

Object* World::AdoptRoot(std::unique_ptr<Object> root) {
  Object* raw = root.get();
  S().sceneRoots.push_back(std::move(root));
  return raw;
}

// Hands ownership to the caller, looking in the scene roots and then the kept ones; null when
// neither holds the object.
std::unique_ptr<Object> World::TakeRoot(Object* root) {
  for (auto* list : {&S().sceneRoots, &S().keptRoots}) {
    const auto at =
        std::find_if(list->begin(), list->end(), [root](const auto& r) { return r.get() == root; });
    if (at == list->end()) continue;
    std::unique_ptr<Object> taken = std::move(*at);
    list->erase(at);
    return taken;
  }
  return nullptr;
}

void World::QueueDestroy(Object* object) { S().destroyObjects.emplace_back(object); }
void World::QueueDestroy(Component* component) { S().destroyComponents.emplace_back(component); }

namespace {

void DestroyedHooksInSubtree(Object& object) {
  for (size_t i = 0; i < object.components().size(); ++i)
    WorldAccess::Destroyed(object.components()[i].get());
  for (size_t i = 0; i < object.childCount(); ++i) DestroyedHooksInSubtree(*object.child(i));
}

}  // namespace

void World::DestroyNow(Object* object) {
  // As for any deactivation the disabled hooks run first, then the destroyed hooks, then the
  // memory goes, and with it every handle's target.
  if (object->activeSelf_) {
    // Cleared before the update so that disabled hooks already see the object as inactive.
    object->activeSelf_ = false;
    object->UpdateActivation(false);
  }
  CallDestroyedHooks(*object);
  DestroyedHooksInSubtree(*object);
  // Ownership ends with this local, so the object and its subtree are freed on return.
  std::unique_ptr<Object> taken = object->parent() ? object->parent()->Detach(object) : TakeRoot(object);
}

void World::DestroyNow(Component* component) {
  Object& owner = component->object();
  // Being listed is the sign that the component is active, so one already disabled doesn't get a
  // second Disabled hook.
  if (component->listIndex_ != kNotListed) {
    UnlistComponent(component);
    component->Disabled();
  }
  StopRoutines(component);
  CancelTimers(component);
  WorldAccess::Destroyed(component);
  auto& list = owner.components_;
  const auto at =
      std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
  if (at != list.end()) list.erase(at);
}

void World::ProcessDestroys() {
  State& s = S();
  // Hooks may queue more destruction, so each batch is swapped out before it is walked and the
  // loop goes on until both queues are empty. An item queued twice is destroyed once, as its
  // second handle finds nothing.
  while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(s.destroyComponents);
    for (const Ref<Component>& component : components)
      if (Component* alive = component.TryGet()) DestroyNow(alive);
    std::vector<Ref<Object>> objects;
    objects.swap(s.destroyObjects);
    for (const Ref<Object>& object : objects)
      if (Object* alive = object.TryGet()) DestroyNow(alive);
  }
}

void World::DestroySceneObjects() {
  // Each destruction removes a root from the list, and its hooks may destroy others, so the walk
  // goes over a copy made of handles.
  std::vector<Ref<Object>> roots;
  for (const auto& root : S().sceneRoots) roots.emplace_back(root.get());
  for (const Ref<Object>& root : roots)
    if (Object* alive = root.TryGet()) DestroyNow(alive);
  ProcessDestroys();
}

float World::PhysicsCarry() { return S().physicsTime; }

void World::SetPhysicsCarry(float seconds) { S().physicsTime = seconds; }

// Objects go first, while the lists their hooks use are still intact; only then are leftovers
// cleared. Systems stay registered, and routine ids go on counting, so an old id can't match a new
// routine.
void World::Reset() {
  State& s = S();
  DestroySceneObjects();
  std::vector<Ref<Object>> kept;
  for (const auto& root : s.keptRoots) kept.emplace_back(root.get());
  for (const Ref<Object>& root : kept)
    if (Object* alive = root.TryGet()) DestroyNow(alive);
  ProcessDestroys();
  for (auto& entry : s.routines) DestroyRoutine(*entry);
  s.routines.clear();
  s.timers.clear();
  s.routineOwners.clear();
  s.timerOwners.clear();
  s.startQueue.clear();
  s.endActions.clear();
  s.listed.clear();
  s.holes = 0;
  s.physicsTime = 0;
  Time::Reset();
}

RoutineId World::AddRoutine(Component* owner, Routine::Handle handle) {
  State& s = S();
  auto entry = std::make_unique<RoutineEntry>(RoutineEntry{owner, s.nextRoutineId++, handle});
  RoutineEntry* raw = entry.get();
  s.routines.push_back(std::move(entry));
  ++s.routineOwners[owner];
  // Begin may run the routine's code, which can stop itself; the flag makes that stop only a mark,
  // acted on below once control is back.
  raw->running = true;
  Routine::Begin(handle);
  raw->running = false;
  const RoutineId id{raw->id};
  // A routine finished at once is freed here, but its entry stays until the next sweep. The
  // returned id then reads as not running.
  if (handle.done() || raw->stopped) DestroyRoutine(*raw);
  return id;
}

void World::StopRoutine(Component* owner, RoutineId id) {
  if (!Owns(S().routineOwners, owner)) return;
  for (auto& entry : S().routines) {
    if (entry->owner != owner || entry->id != id.value || entry->stopped) continue;
    // A routine stopping itself is only marked; AddRoutine or RunRoutines frees it once its code
    // has returned.
    if (entry->running) {
      entry->stopped = true;
    } else {
      DestroyRoutine(*entry);
    }
  }
}

void World::StopRoutines(Component* owner) {
  if (!Owns(S().routineOwners, owner)) return;
  for (auto& entry : S().routines) {
    if (entry->owner != owner || entry->stopped) continue;
    if (entry->running) {
      entry->stopped = true;
    } else {
      DestroyRoutine(*entry);
    }
  }
}

bool World::IsRunning(const Component* owner, RoutineId id) {
  if (!Owns(S().routineOwners, owner)) return false;
  for (const auto& entry : S().routines)
    if (entry->owner == owner && entry->id == id.value) return !entry->stopped;
  return false;
}

// A period of zero or less makes the timer fire once; otherwise `delay` sets the first call and
// `period` those after it.
void World::AddTimer(Component* owner, std::function<void()> work, float delay, float period) {
  S().timers.push_back(std::make_unique<TimerEntry>(TimerEntry{owner, std::move(work), delay, period}));
  ++S().timerOwners[owner];
}

// Only marks the entries, so a timer's own work may call it; RunTimers erases them and lowers the
// owner's count.
void World::CancelTimers(Component* owner) {
  if (!Owns(S().timerOwners, owner)) return;
  for (auto& timer : S().timers)
    if (timer->owner == owner) timer->cancelled = true;
}

bool World::HasTimers(const Component* owner) {
  if (!Owns(S().timerOwners, owner)) return false;
  for (const auto& timer : S().timers)
    if (timer->owner == owner && !timer->cancelled) return true;
  return false;
}

}  // namespace engine
