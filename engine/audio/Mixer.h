#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace Engine {

// One playing of a clip. Without a channel it is silent and follows the real-time clock instead.
struct Voice {
  ClipRef clip;
  std::optional<Ref<AudioSource>> source;
  float volumeScale = 1;
  bool isOneShot = true;
  bool isPaused = false;
  float elapsed = 0;
  std::unique_ptr<SoundChannel> channel;

  bool BelongsTo(const AudioSource* owner) const { return source && *source == owner; }
  bool Loops() const { return !isOneShot && (*source)->loop; }
  bool HasEnded() const;
  float Gain() const;
  float Pitch() const;
};

// Everything that sounds in this run. It owns the voices, so that none outlives the device.
struct Mixer {
  static Mixer& Current();

  void SetOutput(std::unique_ptr<SoundOutput> (*open)());
  void Start(Voice voice);
  // Drops the voices that have ended and brings the others in line with their sources.
  void Update(float realSeconds);

  float listenerVolume = 1;
  bool isSuspended = false;  // Holds every voice where it is, without touching its own pause.
  Event<const AudioClip&> onClipPlayed;
  std::unique_ptr<SoundOutput> output;
  std::vector<Voice> voices;

 private:
  void Apply(const Voice& voice) const;
};

}  // namespace Engine
