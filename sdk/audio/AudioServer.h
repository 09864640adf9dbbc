#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "sdk/audio/AudioSO.h"
#include "sdk/audio/AudioSubServer.h"
#include "sdk/audio/MixerAudioManager.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra {

// Plays the sound table's clips on named channels: "SFX" and "Music", or with `audioSourceWithAsset` one that is named
// after the sound. A negative index picks a clip at random. A failure is logged and gives none.
class AudioServer : public SingletonComponent<AudioServer> {
 public:
  void InitSO(Ref<AudioSubServer> subServer);
  std::shared_ptr<AudioSO> SO() const { return _subServer ? _subServer->SO : nullptr; }
  std::span<const AudioSOEntry> _entries() const;  // Empty without a table.
  ClipRef GetAudioClip(std::string_view key, int index = -1) const;

  // With `addClipToAudioSource` (or, for sounds, `loop`) the clip replaces what the source plays; else it plays over
  // it.
  Ref<AudioSource> Shot(std::string_view key, int index = -1, bool loop = false, float volume = 1, float pitch = 1,
                        bool addClipToAudioSource = false, bool audioSourceWithAsset = false);
  Ref<AudioSource> ShotByAudioSource(Ref<AudioSource> source, std::string_view key, int index = -1, bool loop = false,
                                     float volume = 1, float pitch = 1, bool addClipToAudioSource = false);
  Ref<AudioSource> PlayMusic(std::string_view key, int index = -1, bool loop = true, float volume = 1, float pitch = 1,
                             bool addClipToAudioSource = true, bool audioSourceWithAsset = false);
  Ref<AudioSource> PlayMusicByAudioSource(Ref<AudioSource> source, std::string_view key, int index = -1,
                                          bool loop = true, float volume = 1, float pitch = 1,
                                          bool addClipToAudioSource = true);

  // The saved volumes.
  void SetMasterVolume(float volume);
  void SetMusic(float volume);
  void SetSFX(float volume);
  // Fades a mixer group. While its saved volume is 0 nothing happens, not even the callback.
  void Fade(float volume, float duration, bool isMusic, Action<> callback = nullptr);

  void Fade(std::string_view channel, float volume, float duration, Action<> callback = nullptr);
  void Pause(std::string_view channel);
  void Resume(std::string_view channel);
  void Stop(std::string_view channel);

  Ref<AudioSource> GetAudioSource();  // From the pool.
  Ref<AudioSource> GetAudioSource(std::string_view channel) const;
  void ReleaseAudioSource(std::string_view channel);
  void ReleaseAudioSource(Ref<AudioSource> source);

  Ref<Kivra::MixerAudioManager> MixerAudioManager;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  const AudioSOEntry* FindEntry(std::string_view key) const;
  Ref<AudioSource> Channel(std::string_view name, std::shared_ptr<MixerGroup> group);
  Ref<AudioSource> Play(Ref<AudioSource> source, std::string_view kind, std::string_view key, int index, bool loop,
                        float volume, float pitch, bool replace);

  Ref<AudioSubServer> _subServer;
  std::map<std::string, AudioSOEntry, std::less<>> _tracks;
  std::vector<Ref<AudioSource>> AudioSourcePool;
  std::map<std::string, Ref<AudioSource>, std::less<>> UsedAudioSource;
};

// Tweens the source's own volume, in place of any fade that it is in.
void FadeSource(Ref<AudioSource> source, float volume, float duration, Action<> callback);

// A server with its mixer and table, which lasts the whole run.
Ref<AudioServer> MakeAudioServer(AudioSO table);

}  // namespace Kivra
