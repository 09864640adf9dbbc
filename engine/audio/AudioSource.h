#pragma once

#include <memory>
#include <string>

#include "engine/audio/Wave.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class AudioClip {
 public:
  // `assets/sound/<name>.wav`, loaded once a run. A broken file is an engine fault and gives none.
  static std::shared_ptr<const AudioClip> Load(const std::string& name);

  AudioClip(std::string name, Wave wave) : name_(std::move(name)), wave_(std::move(wave)) {}

  const std::string& Name() const { return name_; }
  float Length() const { return wave_.Seconds(); }
  const Wave& GetWave() const { return wave_; }

 private:
  std::string name_;
  Wave wave_;
};
using ClipRef = std::shared_ptr<const AudioClip>;

// A named level in the mix; a group is also subject to its parent.
class MixerGroup {
 public:
  explicit MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent = nullptr);

  const std::string& Name() const { return name_; }
  float Decibels() const { return decibels_; }
  void SetDecibels(float decibels) { decibels_ = decibels; }  // -80 and below is silence.
  float Gain() const;                                         // The linear factor, parents included.

 private:
  std::string name_;
  std::shared_ptr<MixerGroup> parent_;
  float decibels_ = 0;
};

// Plays one clip, and any number of one-shots over it, in real time. Disabling it stops them all.
class AudioSource : public Component {
 public:
  void Play();  // Starts `clip` over, unless it is paused: then it goes on.
  void PlayOneShot(ClipRef oneShot, float volumeScale = 1);
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;

  ClipRef clip;
  std::shared_ptr<MixerGroup> group;
  float volume = 1;
  float pitch = 1;
  float spatialBlend = 0;  // The mix is flat; kept for those who tune it.
  bool loop = false;
  bool mute = false;

 protected:
  void OnDisable() override { Stop(); }
};

}  // namespace Engine
