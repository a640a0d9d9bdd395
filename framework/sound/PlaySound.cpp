/*
 * Maps sound names to audio sources and starts or stops them by name. Init fills the registry and
 * routes button clicks into Play; Play and PlayBGM consult their own mute hook, then look up the
 * source. The registry holds weak references, so Source gives null for a freed source just as for
 * an unknown name, and both calls then start nothing.
 */
#include "framework/sound/PlaySound.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/interact/Button.h"

namespace {
struct MuteHooks {
  std::function<bool()> music;
  std::function<bool()> sound;
};
MuteHooks& Hooks() {
  static MuteHooks hooks;
  return hooks;
}
bool Muted(const std::function<bool()>& hook) { return hook && hook(); }
}  // namespace

std::map<std::string, eng::Weak<eng::AudioSource>>& PlaySound::m_Sources() {
  static std::map<std::string, eng::Weak<eng::AudioSource>> sources;
  return sources;
}

void PlaySound::Init(eng::Node* soundParent) {
  auto& sources = m_Sources();
  // Calling Init again replaces the registry; a null parent leaves it empty but still installs the
  // button hook.
  sources.clear();
  if (soundParent) {
    std::vector<eng::AudioSource*> found;
    soundParent->GetComponentsInChildren<eng::AudioSource>(found, true);
    for (eng::AudioSource* s : found) {
      s->Stop();
      sources.emplace(s->Name(), s);  // emplace keeps the first of a name
    }
  }
  eng::Button::SetSoundHook([](const std::string& name) { PlaySound::Play(0, name, false, 1); });
}

eng::AudioSource* PlaySound::Source(const std::string& soundName) {
  auto it = m_Sources().find(soundName);
  return it == m_Sources().end() ? nullptr : it->second.Get();
}

size_t PlaySound::SourceCount() { return m_Sources().size(); }

int PlaySound::Play(int /*gameID*/, const std::string& soundName, bool loop, float /*volume*/) {
  // Mute is read only when a sound starts, so muting does not stop one already playing.
  if (Muted(Hooks().sound)) return 0;
  if (eng::AudioSource* s = Source(soundName)) {
    // StopBGM deactivates the node, so it has to be activated again before playing.
    s->GetNode()->SetActive(true);
    s->loop = loop;
    s->Play();
  }
  return 0;
}

int PlaySound::PlayBGM(const std::string& soundName) {
  if (Muted(Hooks().music)) return 0;
  eng::Log::Info("PlayBGM " + soundName);
  if (eng::AudioSource* s = Source(soundName)) {
    s->GetNode()->SetActive(true);
    s->loop = true;
    s->Play();
  }
  return 0;
}

void PlaySound::StopBGM(const std::string& soundName) {
  if (eng::AudioSource* s = Source(soundName)) {
    s->GetNode()->SetActive(false);
    s->Stop();
  }
}

void PlaySound::SetMuteHooks(std::function<bool()> muteMusic, std::function<bool()> muteSound) {
  Hooks().music = std::move(muteMusic);
  Hooks().sound = std::move(muteSound);
}

void PlaySound::ResetForTests() {
  m_Sources().clear();
  Hooks() = MuteHooks{};
  eng::Button::ResetSoundHook();
}
