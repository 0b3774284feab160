#include "platform/scene/routine.h"

namespace engine {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  child.resume();
  if (child.done()) {
    child.destroy();
    child = {};
    return false;
  }
  parent.promise().wait = WaitKind::Child;
  parent.promise().child = child;
  child = {};
  return true;
}

void Routine::DestroyChain(Handle handle) {
  while (handle) {
    Handle next = handle.promise().child;
    handle.destroy();
    handle = next;
  }
}

void Routine::Begin(Handle root) { root.resume(); }

namespace {

// Whether the wait of a suspended part is over after one more frame.
bool WaitIsOver(Routine::promise_type& promise, float frameTime) {
  switch (promise.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::Seconds: promise.elapsed += frameTime; return promise.elapsed >= promise.seconds;
    case Routine::WaitKind::Frames: return --promise.frames <= 0;
    case Routine::WaitKind::Until: return promise.until();
    case Routine::WaitKind::Child: return false;
  }
  return true;
}

}  // namespace

bool Routine::Step(Handle root, float frameTime) {
  if (root.done()) return false;
  // Walk down to the innermost part that runs.
  Handle parent;
  Handle at = root;
  while (at.promise().wait == WaitKind::Child && at.promise().child) {
    parent = at;
    at = at.promise().child;
  }
  if (!WaitIsOver(at.promise(), frameTime)) return true;
  at.promise().wait = WaitKind::None;
  at.promise().until = nullptr;
  at.resume();
  // A finished part hands over to the one that awaited it, in the same frame.
  while (at.done() && parent) {
    at.destroy();
    parent.promise().child = {};
    parent.promise().wait = WaitKind::None;
    at = parent;
    parent = {};
    Handle up = root;
    while (up != at && up.promise().child != at) up = up.promise().child;
    if (up != at) parent = up;
    at.resume();
  }
  return !root.done();
}

}  // namespace engine
