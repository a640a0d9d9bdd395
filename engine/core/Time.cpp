/*
 * Forwards each call to whatever Engine::Current() returns at that moment; nothing is cached here,
 * so a change of engine shows on the next call. Without an engine the getters return fixed
 * fallbacks.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

double Time::DeltaTime() {
  Engine* e = Engine::Current();
  return e ? e->DeltaTime() : 0.0;
}
double Time::UnscaledDeltaTime() {
  Engine* e = Engine::Current();
  return e ? e->UnscaledDeltaTime() : 0.0;
}
double Time::FixedDeltaTime() {
  Engine* e = Engine::Current();
  // Falls back to a nonzero step, so dividing by it stays finite.
  return e ? e->FixedDeltaTime() : 0.02;
}
double Time::GameTime() {
  Engine* e = Engine::Current();
  return e ? e->GameTime() : 0.0;
}
double Time::UnscaledTime() {
  Engine* e = Engine::Current();
  return e ? e->UnscaledTime() : 0.0;
}
double Time::RealtimeSinceStartup() {
  Engine* e = Engine::Current();
  return e ? e->RealtimeSinceStartup() : 0.0;
}
double Time::TimeScale() {
  Engine* e = Engine::Current();
  return e ? e->TimeScale() : 1.0;
}
void Time::SetTimeScale(double scale) {
  // Without an engine the value is dropped: TimeScale() still returns 1.0 afterwards.
  if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}
long long Time::FrameCount() {
  Engine* e = Engine::Current();
  return e ? e->FrameCount() : 0;
}

}  // namespace eng
