#pragma once
// A sound source on a node: one clip by name, its loop flag and volume. Its playing state is
// kept by the source itself, so it reads the same with or without a sound device: a one-shot
// plays for its clip's length, a loop until stopped. Deactivating the node stops it.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class AudioSource final : public Component {
 public:
  std::string clip;  // empty: the node's name
  bool loop = false;
  float volume = 1.0f;

  const std::string& ClipName() const { return clip.empty() ? Name() : clip; }
  // From the beginning; a source that was playing restarts.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float v);
  // Times Play() started it (tests and the sound panel of the gallery read it).
  int PlayCount() const { return plays_; }

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  int voice_ = 0;
  int plays_ = 0;
  bool playing_ = false;
  double endsAt_ = 0;  // unscaled time a one-shot ends
};

}  // namespace eng
