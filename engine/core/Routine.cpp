#include "engine/core/Routine.h"

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    // Back to the routine that awaited this one; its ChildAwaiter rethrows our error.
    if (p.state) p.state->current = p.parent;
    return p.parent;
  }
  if (p.state) {
    p.state->finished = true;
    p.state->error = p.error;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  promise_type& c = child.promise();
  c.state = parent.promise().state;
  c.parent = parent;
  if (c.state) c.state->current = child;
  return child;  // start the child at once
}

void Routine::ChildAwaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void RoutineWait::await_suspend(Routine::Handle h) noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;  // not started by a runner: it simply never resumes
  s->current = h;
  s->wait = kind;
  s->until = std::move(until);
  s->suspendedFrame = s->clock ? s->clock->frame : 0;
  double now = 0.0;
  if (s->clock) now = kind == RoutineState::WaitKind::RealTime ? s->clock->realTime : s->clock->gameTime;
  s->resumeAt = absolute ? seconds : now + seconds;
}

}  // namespace eng
