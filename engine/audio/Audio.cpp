/*
 * Offers the run's `Mixer` as free functions, so that callers need not know about voices or
 * outputs.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace Engine::Audio {

float ListenerVolume() { return Mixer::Current().listenerVolume; }

// Voices that already have a channel take the new level at the next `Mixer::Update`.
void SetListenerVolume(float volume) { Mixer::Current().listenerVolume = Clamp01(volume); }

void PlayClipAtPoint(ClipRef clip, Vec2 /*position*/, float volume) {
  // Without a source the voice has no group, mute or pitch of its own, and plays at normal speed.
  if (clip) Mixer::Current().Start({.clip = std::move(clip), .volumeScale = volume});
}

Event<const AudioClip&>& OnClipPlayed() { return Mixer::Current().onClipPlayed; }

void OpenDevice() {
  Mixer::Current().SetOutput(SoundOutput::OpenDevice);
  if (!Mixer::Current().output) Log::Warning("There is no sound device, so the game runs silent.");
}

void OpenLoopback() { Mixer::Current().SetOutput(SoundOutput::OpenLoopback); }

std::vector<float> RenderLoopback(float seconds) {
  Mixer& mixer = Mixer::Current();
  if (!mixer.output) throw std::logic_error("The loopback device is not open");
  // Passing no time drops ended voices and applies the present levels before anything is rendered.
  mixer.Update(0);
  return mixer.output->Render(seconds);
}

void Update() { Mixer::Current().Update(Time::RealDelta()); }

void SetSuspended(bool suspended) {
  Mixer::Current().isSuspended = suspended;
  // Applies the change at once instead of waiting for the next frame.
  Mixer::Current().Update(0);
}

}  // namespace Engine::Audio
