/*
 * The source times its playback by the clip's length on the unscaled clock; voice_ serves only to
 * pass commands to Audio, and 0 means there is none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace eng {

void AudioSource::Play() {
  if (voice_) Audio::Stop(voice_);
  const std::string& name = ClipName();
  voice_ = Audio::Play(name, loop, volume);
  ++plays_;
  playing_ = true;
  endsAt_ = Time::UnscaledTime() + Audio::ClipSeconds(name);
}

void AudioSource::Stop() {
  if (voice_) Audio::Stop(voice_);
  voice_ = 0;
  playing_ = false;
}

bool AudioSource::IsPlaying() const {
  if (!playing_) return false;
  // playing_ stays true after a one-shot runs out, so the clock decides.
  return loop || Time::UnscaledTime() < endsAt_;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_) Audio::SetVoiceVolume(voice_, v);
}

}  // namespace eng
