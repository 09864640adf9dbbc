#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// Drives one object's own audio source, which pauses and mutes with the game. Without a source that is fit for an
// operation, the operation logs an error and does nothing.
class AudioObjectController : public Component {
 public:
  Ref<Engine::AudioSource> AudioSource() const { return audioSource; }
  bool HaveAudioSource() const;
  bool CanControlAudioSource() const;  // It is also active and enabled.

  void ShotAudioClip(std::string_view key, int index = -1, float volume = 1);
  void ShotAudioClip(ClipRef clip, float volume = 1);
  // These play over the source's clip.
  void ShotAudioClipNoAddAudioSource(std::string_view key, int index = -1);
  void ShotAudioClipNoAddAudioSource(ClipRef clip);

  void ClearAudioClip() { Write(&Source::clip, nullptr); }
  void StopAudioClip() { Control(&Source::Stop); }
  void Play() { Control(&Source::Play); }
  void Pause() { Control(&Source::Pause); }
  void UnPause() { Control(&Source::UnPause); }
  bool IsPlaying() const { return HaveAudioSource() && audioSource->IsPlaying(); }

  bool Mute() const { return Read(&Source::mute); }
  void SetMute(bool mute) { Write(&Source::mute, mute); }
  bool Loop() const { return Read(&Source::loop); }
  void SetLoop(bool loop) { Write(&Source::loop, loop); }
  float Volume() const { return Read(&Source::volume); }
  void SetVolume(float volume) { Write(&Source::volume, Clamp01(volume)); }
  float SpatialBlend() const { return Read(&Source::spatialBlend); }
  void SetSpatialBlend(float blend) { Write(&Source::spatialBlend, Clamp01(blend)); }
  float Pitch() const { return Read(&Source::pitch); }
  void SetPitch(float pitch) { Write(&Source::pitch, std::clamp(pitch, -3.0f, 3.0f)); }

  void FadeVolume(float volume, float fadeSpeed, Action<> callback = nullptr);  // `fadeSpeed` is in seconds.
  float LengthOfClip(std::string_view key, int index = -1) const;

  Ref<Engine::AudioSource> audioSource;  // None for the one on this object.

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  using Source = Engine::AudioSource;

  template <class T>
  T Read(T Source::*value) const {
    return HaveAudioSource() ? (*audioSource).*value : T{};
  }
  template <class T>
  void Write(T Source::*value, std::type_identity_t<T> to) {
    if (HaveAudioSource()) (*audioSource).*value = to;
  }
  void Control(void (Source::*operation)());
  void ForEachListener(const auto& visit);
  void OnMute() { SetMute(true); }
  void OnUnmute() { SetMute(false); }
};

}  // namespace Kivra
