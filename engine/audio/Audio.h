#pragma once
// The sound output (process-wide): the clips synthesised from the recipes in assets/sounds,
// and SDL's audio device to play them on, their channels mixed by ChannelMixer (SDL_mixer did
// that before; it brought in a dozen decoder libraries the game never used, 6 ms of every start). Without a device (headless runs, machines with no
// sound card) the clips still load and every play is a quiet no-op.
//
// Synthesis is lazy: loading only reads the recipes; a clip is rendered (and converted to the
// device's format) when first played or looked at, or earlier by a background preparation, so
// start-up does not wait for a minute of music to be computed.
//
//   eng::Audio::LoadRecipes();               // assets/sounds/*.json
//   eng::Audio::OpenDevice();                // false (logged once) when there is none
//   eng::Audio::PrepareInBackground();       // once the first frame is up
//   int voice = eng::Audio::Play("coin", false, 0.5f);
//   eng::Audio::Stop(voice);
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Audio {
 public:
  // Reads every clip and music of the recipe files below `folder` (relative to the assets
  // root). Problems are logged and returned; the good clips load.
  static std::vector<std::string> LoadRecipes(const std::string& folder = "sounds");
  // Renders every clip not yet rendered on a worker thread, shortest first (and converts it for
  // the device when one is open), so that first plays find them ready. A play that comes
  // before the worker reached its clip renders that clip itself.
  static void PrepareInBackground();
  static bool HasClip(const std::string& name);
  // Seconds; 0 for an unknown clip.
  static double ClipSeconds(const std::string& name);
  static std::vector<std::string> ClipNames();
  // The rendered samples (tests look at them).
  static const std::vector<int16_t>* ClipSamples(const std::string& name);

  // Opens the default output. False when there is none (logged as information, not an error).
  static bool OpenDevice();
  static bool DeviceOpen();
  static void CloseDevice();

  // Starts a clip; a voice id (> 0), or 0 when nothing plays (no device, unknown clip).
  static int Play(const std::string& clip, bool loop, float volume);
  // Stops the voice if it still plays what it was started with.
  static void Stop(int voice);
  static bool IsPlaying(int voice);
  static void SetVoiceVolume(int voice, float volume);
  static void StopAll();

  // Closes the device and forgets the clips.
  static void ResetForTests();
};

}  // namespace eng
