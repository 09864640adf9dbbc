#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// Sets and fades the mixer's levels from linear volumes. Setting a level takes it away from the fades that are running
// on it, whose callbacks still come on time.
class MixerAudioManager : public Component {
 public:
  using Group = std::shared_ptr<MixerGroup>;

  void ChangeMasterVolume(float volume) { Change(masterMixerGroup, volume); }
  void ChangeMusicVolume(float volume) { Change(musicMixerGroup, volume); }
  void ChangeSFXVolume(float volume) { Change(soundFXMixerGroup, volume); }

  void FadeMasterVolume(float volume, float duration, Action<> callback = nullptr);
  void FadeMusicVolume(float volume, float duration, Action<> callback = nullptr);
  void FadeSFXVolume(float volume, float duration, Action<> callback = nullptr);

  // The level's place between -80 dB and 0 dB, which is not the linear volume that was set.
  float GetMusicVolumn() const { return Read(musicMixerGroup); }
  float GetSoundFXVolumn() const { return Read(soundFXMixerGroup); }
  static float Remap(float value) { return (value + 80) / 80; }

  Group masterMixerGroup = std::make_shared<MixerGroup>("Master");
  Group musicMixerGroup = std::make_shared<MixerGroup>("Music", masterMixerGroup);
  Group soundFXMixerGroup = std::make_shared<MixerGroup>("SFX", masterMixerGroup);

 private:
  static float Read(const Group& group);
  void Change(const Group& group, float volume);
  std::function<void(float)> FadeWriter(const Group& group);
  void TweenLevel(const Group& group, float volume, float duration, Action<> callback);
  Routine FadeMaster(float volume, float duration, Action<> callback);

  std::map<Group, int> changeCounts_;
};

}  // namespace Kivra
