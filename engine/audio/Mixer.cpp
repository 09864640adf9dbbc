/*
 * Owns the voices and keeps their channels in step with their sources. `Start` adds a voice, and
 * `Update` drops ended ones, advances the clocks and applies the current settings.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

constexpr float MIN_PITCH = 0.01f;

}  // namespace

bool Voice::HasEnded() const {
  // The order matters: a destroyed source must be ruled out before the next line reads its clip.
  if (source && !*source) return true;
  if (!isOneShot && (*source)->clip != clip) return true;
  return channel ? channel->HasEnded() : elapsed >= clip->Length();
}

float Voice::Gain() const {
  const float scale = std::max(volumeScale, 0.0f);
  if (!source) return scale;
  const AudioSource& owner = **source;
  return owner.mute ? 0 : scale * Clamp01(owner.volume) * (owner.group ? owner.group->Gain() : 1);
}

// Clips cannot run backwards, so a negative pitch plays forwards.
float Voice::Pitch() const { return source ? std::max(MIN_PITCH, std::abs((*source)->pitch)) : 1; }

Mixer& Mixer::Current() { return PerRun<Mixer>(); }

void Mixer::SetOutput(std::unique_ptr<SoundOutput> (*open)()) {
  // Channels must go before the output they sound on. Their voices stay and run on by `elapsed`.
  for (Voice& voice : voices) voice.channel.reset();
  output.reset();
  output = open();
}

void Mixer::Start(Voice voice) {
  // Kept because `voice` is moved from, and a handler of the event may change the list.
  const ClipRef clip = voice.clip;
  if (output) voice.channel = output->OpenChannel(clip);
  Apply(voices.emplace_back(std::move(voice)));
  onClipPlayed(*clip);
}

void Mixer::Update(float realSeconds) {
  std::erase_if(voices, [](const Voice& voice) { return voice.HasEnded(); });
  for (Voice& voice : voices) {
    if (!voice.isPaused && !isSuspended) voice.elapsed += realSeconds * voice.Pitch();
    // Wrapping keeps a loop from counting as ended: 2.1 seconds into a 2-second clip becomes 0.1.
    if (voice.Loops()) voice.elapsed = std::fmod(voice.elapsed, voice.clip->Length());
    Apply(voice);
  }
}

void Mixer::Apply(const Voice& voice) const {
  if (!voice.channel) return;
  voice.channel->Set(voice.Gain() * listenerVolume, voice.Pitch(), voice.Loops(), voice.isPaused || isSuspended);
}

}  // namespace Engine
