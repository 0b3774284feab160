#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// Routines: C++20 coroutines owned by a component. A routine runs at once to its first wait and
// then continues in the frames that its waits allow. It ends when it returns, when it is stopped,
// or when its object is deactivated. Write routines as member functions taking their arguments by
// value: the captures of a coroutine lambda dangle.
//
//   engine::Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await engine::WaitSeconds{0.2f};
//       Toggle();
//     }
//   }
//   StartRoutine(Blink(3));
namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Seconds, Frames, Until, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    float seconds = 0;
    float elapsed = 0;
    int frames = 0;
    std::function<bool()> until;
    Handle child;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting a routine runs it as a part of the awaiting one, which goes on when it is done.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{std::exchange(handle_, {})}; }

  // Scheduler side.
  Handle release() { return std::exchange(handle_, {}); }
  static void DestroyChain(Handle handle);
  // Resumes the innermost part of the chain if its wait is over; returns false once all is done.
  static bool Step(Handle root, float frameTime);
  // Runs a just-started routine up to its first wait.
  static void Begin(Handle root);

 private:
  void Release() {
    if (handle_) DestroyChain(std::exchange(handle_, {}));
  }
  Handle handle_;
};

// Waits for this many seconds of frame time (not stopped by the fight's pause, not scaled).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = Routine::WaitKind::Seconds;
    promise.seconds = seconds;
    promise.elapsed = 0;
  }
  void await_resume() const noexcept {}
};

// Waits for the next frame (or for `count` frames).
struct NextFrame {
  int count = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = Routine::WaitKind::Frames;
    promise.frames = count;
  }
  void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once a frame. Make it a named local that
// captures only `this` (`engine::WaitUntil ready{[this] { return done; }}; co_await ready;`):
// GCC 12 does not reliably destroy temporaries with owning captures inside a co_await expression.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = Routine::WaitKind::Until;
    promise.until = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine, for stopping it.
struct RoutineId {
  unsigned long value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace engine
