/*
 * Ties one audio source to the game's shared events and plays clips on it, either looked up in
 * AudioServer by key or handed in directly. OnStart subscribes and finds the source, and OnDestroy
 * unsubscribes. Playback checks the source more strictly than property changes do.
 */
#include "sdk/audio/AudioObjectController.h"

#include "sdk/audio/AudioServer.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra {
namespace {

bool Require(bool condition, std::string_view error) {
  if (!condition) KivraLogger::LogError(error, "Audio");
  return condition;
}

}  // namespace

// One list serves both subscribing and unsubscribing, so a listener added here is also removed on
// destruction.
void AudioObjectController::ForEachListener(const auto& visit) {
  visit("PauseGame", &AudioObjectController::Pause);
  visit("ResumeGame", &AudioObjectController::UnPause);
  visit("Mute", &AudioObjectController::OnMute);
  visit("Unmute", &AudioObjectController::OnUnmute);
}

void AudioObjectController::OnStart() {
  ForEachListener([this](std::string_view name, auto method) { AddEventListener(this, name, method); });
  // A source assigned beforehand is kept; the lookup only fills an empty field.
  if (!audioSource) audioSource = Get<Source>();
  HaveAudioSource();
}

void AudioObjectController::OnDestroy() {
  ForEachListener([this](std::string_view name, auto method) { RemoveEventListener(this, name, method); });
}

bool AudioObjectController::HaveAudioSource() const {
  return Require(static_cast<bool>(audioSource), "AudioSource is Null");
}

bool AudioObjectController::CanControlAudioSource() const {
  // The order matters: without a source the first test fails and the second never dereferences it.
  return HaveAudioSource() && Require(audioSource->IsActiveAndEnabled(), "AudioSource is Disable");
}

void AudioObjectController::Control(void (Source::*operation)()) {
  if (CanControlAudioSource()) ((*audioSource).*operation)();
}

void AudioObjectController::ShotAudioClip(std::string_view key, int index, float volume) {
  ShotAudioClip(AudioServer::I()->GetAudioClip(key, index), volume);
}

void AudioObjectController::ShotAudioClip(ClipRef clip, float volume) {
  // Tested before any write, so a null clip or a disabled source leaves the current clip and
  // volume alone.
  if (!CanControlAudioSource() || !clip) return;
  SetVolume(volume);
  audioSource->clip = std::move(clip);
  audioSource->Play();
}

void AudioObjectController::ShotAudioClipNoAddAudioSource(std::string_view key, int index) {
  ShotAudioClipNoAddAudioSource(AudioServer::I()->GetAudioClip(key, index));
}

void AudioObjectController::ShotAudioClipNoAddAudioSource(ClipRef clip) {
  if (CanControlAudioSource()) audioSource->PlayOneShot(std::move(clip));
}

void AudioObjectController::FadeVolume(float volume, float fadeSpeed, Action<> callback) {
  if (HaveAudioSource()) FadeSource(audioSource, volume, fadeSpeed, std::move(callback));
}

float AudioObjectController::LengthOfClip(std::string_view key, int index) const {
  // A negative index picks afresh on each call, so this may measure another clip than a separate
  // play call picks.
  const ClipRef clip = AudioServer::I()->GetAudioClip(key, index);
  return clip ? clip->Length() : 0;
}

}  // namespace Kivra
