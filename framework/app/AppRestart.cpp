/*
 * Keeps two process-wide flags: whether a restart is possible and whether one was asked for. A
 * granted request sets the second, saves the store and only then asks the engine to quit.
 */
#include "framework/app/AppRestart.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"

namespace {
struct RestartState {
  bool available = false;
  bool requested = false;
};
RestartState& Restart() {
  static RestartState state;
  return state;
}
}  // namespace

void AppRestart::SetAvailable(bool available) { Restart().available = available; }

bool AppRestart::Request() {
  RestartState& s = Restart();
  if (!s.available) {
    eng::Log::Info("restart asked for but not available here: the change applies at the next start");
    return false;
  }
  s.requested = true;
  eng::Prefs::Save();
  eng::Log::Info("restarting the game");
  // Without a running engine the request still stands and the answer is still true; only the quit
  // is skipped.
  if (eng::Engine* e = eng::Engine::Current()) e->RequestQuit();
  return true;
}

bool AppRestart::Requested() { return Restart().requested; }
void AppRestart::ResetForTests() { Restart() = RestartState{}; }
