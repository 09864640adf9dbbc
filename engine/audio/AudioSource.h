#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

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
