/*
 * Turns a source's controls into changes to the mixer's list of voices. The source itself holds no
 * playing state: its voices are found by their owner, with at most one main voice beside any
 * number of one-shots.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

void SetPaused(const AudioSource* source, bool isPaused) {
  Mixer& mixer = Mixer::Current();
  for (Voice& voice : mixer.voices) {
    if (voice.BelongsTo(source)) voice.isPaused = isPaused;
  }
  // Makes the pause heard now and not at the next frame.
  mixer.Update(0);
}

}  // namespace

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  Mixer& mixer = Mixer::Current();
  const auto main = std::ranges::find_if(
      mixer.voices, [this](const Voice& voice) { return voice.BelongsTo(this) && !voice.isOneShot; });
  if (main != mixer.voices.end()) {
    // Resuming goes through `UnPause`, so paused one-shots of this source go on too. A changed
    // clip or an ended voice starts over instead.
    if (main->isPaused && main->clip == clip && !main->HasEnded()) return UnPause();
    // Removes the main voice alone; one-shots play on.
    mixer.voices.erase(main);
  }
  mixer.Start({.clip = clip, .source = Ref<AudioSource>(this), .isOneShot = false});
}

void AudioSource::PlayOneShot(ClipRef oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  Mixer::Current().Start({.clip = std::move(oneShot), .source = Ref<AudioSource>(this), .volumeScale = volumeScale});
}

void AudioSource::Pause() { SetPaused(this, true); }
void AudioSource::UnPause() { SetPaused(this, false); }

void AudioSource::Stop() {
  std::erase_if(Mixer::Current().voices, [this](const Voice& voice) { return voice.BelongsTo(this); });
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Mixer::Current().voices, [this](const Voice& voice) {
    return voice.BelongsTo(this) && !voice.isPaused && !voice.HasEnded();
  });
}

}  // namespace Engine
