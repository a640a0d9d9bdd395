#pragma once
// Sound by name over the sound sources under the game's sound object: each source's node
// name is its sound name ("button", "coin", "bg" ...). Mute state comes from the player's
// settings through two hooks the controller fills.
//
//   PlaySound::Init(soundRoot);
//   PlaySound::Play(0, "coin", false, 1);   // effect; the source's own volume applies
//   PlaySound::PlayBGM("bg");              // music, looped
#include <functional>
#include <map>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class AudioSource;
}

class PlaySound {
 public:
  // Registers every source under `soundParent` (inactive ones too), stopped; the first of
  // two sources with one name stays. Also makes buttons' click sounds play through here.
  static void Init(eng::Node* soundParent);

  // An effect; does nothing while effects are muted or for an unknown name. Always 0;
  // `gameID` and `volume` are ignored (a source carries its own volume).
  static int Play(int gameID, const std::string& soundName, bool loop, float volume);
  // Music, looped; does nothing while music is muted.
  static int PlayBGM(const std::string& soundName);
  // Stops a sound (music or effect) by name and deactivates its source.
  static void StopBGM(const std::string& soundName);
  static void StopAllSoundImmediately() {}
  static void StopSoundImmediately(int /*instID*/) {}
  static void StopSoundImmediatelyByName(const std::string& /*soundName*/) {}

  static eng::AudioSource* Source(const std::string& soundName);
  static size_t SourceCount();

  // The player's settings (music muted, effects muted); unset reads "not muted".
  static void SetMuteHooks(std::function<bool()> muteMusic, std::function<bool()> muteSound);

  static void ResetForTests();

  static std::map<std::string, eng::Weak<eng::AudioSource>>& m_Sources();
};
