/*
 * Pairs each audio setting with the name it goes by in the saved record.
 */
#include "sdk/audio/AudioData.h"

#include "sdk/data/RecordFields.h"

namespace Kivra {

void AudioData::MapFields(RecordFields& fields) {
  fields("IsMute", isMute);
  fields("MasterVolume", masterVolume);
  fields("MusicVolume", musicVolume);
  fields("SoundVolume", soundVolume);
}

}  // namespace Kivra
