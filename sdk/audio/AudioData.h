/*
 * Holds the mute flag and three volumes as one record. The setters hand the field and its new
 * value to Store instead of assigning, and do not clamp the value to the range.
 */
#pragma once

#include "sdk/data/Data.h"

namespace Kivra {

// The saved audio settings. Volumes are linear, from 0 to 1.
class AudioData : public Kivra::Data::Data<AudioData> {
 public:
  bool IsMute() const { return isMute; }
  void SetIsMute(bool value) { Store(isMute, value); }
  float MasterVolume() const { return masterVolume; }
  void SetMasterVolume(float value) { Store(masterVolume, value); }
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float value) { Store(musicVolume, value); }
  float SoundVolume() const { return soundVolume; }
  void SetSoundVolume(float value) { Store(soundVolume, value); }

 private:
  void MapFields(RecordFields& fields) override;

  // A new record starts unmuted with every volume at full.
  bool isMute = false;
  float masterVolume = 1;
  float musicVolume = 1;
  float soundVolume = 1;
};

}  // namespace Kivra
