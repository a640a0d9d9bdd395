#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine,
// started on a component and owned by it:
//
//   eng::Routine PanelLaunch::Launch() {
//     co_await eng::Wait(1.0);          // game time: stands still while the time scale is 0
//     co_await eng::WaitRealtime(0.5);  // unscaled time
//     co_await eng::NextFrame();
//     co_await eng::WaitUntil([this] { return ready_; });
//     co_await Step();                  // another Routine, run to its end
//   }
//   handle_ = StartRoutine(Launch());
//
// A started routine runs at once up to its first wait; after that it resumes in the
// routine phase of a later frame (never the frame it suspended in). It ends when its
// component is destroyed or its node is deactivated, or by StopRoutine(handle). An
// exception escaping a routine is logged and ends that routine only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

// The times a routine waits on; written by the loop at the start of every frame.
struct RoutineClock {
  double gameTime = 0.0;  // scaled seconds
  double realTime = 0.0;  // unscaled seconds
  int64_t frame = 0;
};

// What one started routine (with the routines it awaits) is suspended on.
struct RoutineState {
  enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime, Until };
  const RoutineClock* clock = nullptr;
  WaitKind wait = WaitKind::None;
  double resumeAt = 0.0;
  int64_t suspendedFrame = 0;
  std::function<bool()> until;
  std::coroutine_handle<> current;  // innermost suspended frame
  bool finished = false;
  std::exception_ptr error;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;  // the routine awaiting this one, if any
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(h_); }
  // Hands the frame to the runner.
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

  // `co_await Other()` inside a routine runs Other to its end, then continues.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{h_}; }

 private:
  Handle h_;
};

// Awaitable waits. Usable only inside a Routine.
struct RoutineWait {
  RoutineState::WaitKind kind;
  double seconds = 0.0;  // relative, or an absolute time when `absolute`
  bool absolute = false;
  std::function<bool()> until;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Seconds of game time (scaled; stands still while the time scale is 0).
inline RoutineWait Wait(double seconds) { return {RoutineState::WaitKind::GameTime, seconds, false, {}}; }
// Seconds of real time (unscaled).
inline RoutineWait WaitRealtime(double seconds) {
  return {RoutineState::WaitKind::RealTime, seconds, false, {}};
}
// Until the next frame's routine phase.
inline RoutineWait NextFrame() { return {RoutineState::WaitKind::NextFrame, 0.0, false, {}}; }
// Checked once per frame (from the next frame on) until it answers true.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
  return {RoutineState::WaitKind::Until, 0.0, false, std::move(condition)};
}
// Until the game clock (or the real clock) reaches an absolute time; repeating calls use
// it so their schedule does not drift by a frame each period.
inline RoutineWait WaitUntilTime(double time, bool realtime = false) {
  return {realtime ? RoutineState::WaitKind::RealTime : RoutineState::WaitKind::GameTime, time, true, {}};
}

// Names one started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
