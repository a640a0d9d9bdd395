#pragma once
// The game starting itself again, as a player expects after switching the language on the
// desktop: the run ends as a quit does (pause stamps, the store committed and closed), then
// the launcher starts the same program with the same options in a fresh process, so every
// table and text is loaded anew. The launcher says whether it can (a save on disk to come
// back to); where it cannot (tests, a headless run on a store in memory) nothing restarts.
class AppRestart {
 public:
  static void SetAvailable(bool available);
  // Commits the store and asks the running engine to end the run for a restart. False, and
  // nothing happens, when restarting is not available.
  static bool Request();
  static bool Requested();
  static void ResetForTests();
};
