/*
 * Turns a sound's key into a clip and plays it on the audio source of a named channel, while
 * overall loudness goes through the mixer groups. InitSO has to run before any key can be found,
 * since lookups read the map it builds and not the table. Channels take their sources from a pool
 * of idle ones and keep them until released. Volumes set here are both saved and applied, whereas
 * fades change only what is heard.
 */
#include "sdk/audio/AudioServer.h"

#include "engine/platform/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "sdk/audio/AudioData.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra {
namespace {

// The capacity is only reserved space. The maximum limits idle sources, not those in use: one
// released into a full pool is destroyed.
constexpr size_t POOL_CAPACITY = 10;
constexpr size_t POOL_MAX_SIZE = 10000;

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogInfo("[Kivra] " + fmt::format(format, args...), "AudioSystem");
}

// The null result converts to a Ref, a ClipRef or a plain pointer, so callers can log and return
// in one statement.
template <class... Args>
std::nullptr_t Fail(fmt::format_string<const Args&...> format, const Args&... args) {
  KivraLogger::LogError("[Kivra] " + fmt::format(format, args...), "AudioSystem");
  return nullptr;
}

}  // namespace

void AudioServer::OnCreate() {
  SingletonComponent::OnCreate();
  AudioSourcePool.reserve(POOL_CAPACITY);
  // MakeAudioServer fills this field itself; a server built without a mixer gets one here, before
  // OnStart needs it.
  if (!MixerAudioManager) MixerAudioManager = Self().Add<Kivra::MixerAudioManager>();
}

// Brings the mixer to the saved levels. It uses the public setters, so the same values are also
// stored again.
void AudioServer::OnStart() {
  const auto saved = AudioData::I();
  SetMasterVolume(saved->MasterVolume());
  SetMusic(saved->MusicVolume());
  SetSFX(saved->SoundVolume());
}

void AudioServer::InitSO(Ref<AudioSubServer> subServer) {
  _subServer = subServer;
  // Without a table this returns before the map is cleared, so the tracks of an earlier table can
  // still be found.
  if (!SO()) {
    Fail("AudioSO not found");
    return;
  }
  _tracks.clear();
  // Entries are copied, so later edits to the table have no effect until InitSO runs again. For a
  // duplicate key emplace keeps the first entry.
  for (const AudioSOEntry& entry : _entries()) _tracks.emplace(entry.Key, entry);
  Info("AudioServer InitSO");
}

std::span<const AudioSOEntry> AudioServer::_entries() const {
  if (!SO()) return {};
  return SO()->Entries;
}

// The pointer leads into _tracks and holds only until InitSO next clears the map.
const AudioSOEntry* AudioServer::FindEntry(std::string_view key) const {
  const auto found = _tracks.find(key);
  return found == _tracks.end() ? Fail("AudioClip {} not found", key) : &found->second;
}

ClipRef AudioServer::GetAudioClip(std::string_view key, int index) const {
  const AudioSOEntry* const entry = FindEntry(key);
  if (!entry) return nullptr;
  if (entry->Clips.empty()) return Fail("AudioClip {} clips is empty", key);
  // The signed size keeps a negative index from comparing as a huge number. With three clips, 2
  // gives the last one, 3 is logged and gives null, and -1 passes on to the random pick.
  if (index >= std::ssize(entry->Clips)) return Fail("AudioClip {} index {} not found", key, index);
  return index < 0 ? Random::Pick(entry->Clips) : entry->Clips[index];
}

Ref<AudioSource> AudioServer::Shot(std::string_view key, int index, bool loop, float volume, float pitch,
                                   bool addClipToAudioSource, bool audioSourceWithAsset) {
  const auto source = Channel(audioSourceWithAsset ? key : "SFX", MixerAudioManager->soundFXMixerGroup);
  return ShotByAudioSource(source, key, index, loop, volume, pitch, addClipToAudioSource);
}

Ref<AudioSource> AudioServer::ShotByAudioSource(Ref<AudioSource> source, std::string_view key, int index, bool loop,
                                                float volume, float pitch, bool addClipToAudioSource) {
  return Play(source, "sound", key, index, loop, volume, pitch, loop || addClipToAudioSource);
}

Ref<AudioSource> AudioServer::PlayMusic(std::string_view key, int index, bool loop, float volume, float pitch,
                                        bool addClipToAudioSource, bool audioSourceWithAsset) {
  const auto source = Channel(audioSourceWithAsset ? key : "Music", MixerAudioManager->musicMixerGroup);
  return PlayMusicByAudioSource(source, key, index, loop, volume, pitch, addClipToAudioSource);
}

Ref<AudioSource> AudioServer::PlayMusicByAudioSource(Ref<AudioSource> source, std::string_view key, int index,
                                                     bool loop, float volume, float pitch, bool addClipToAudioSource) {
  return Play(source, "music", key, index, loop, volume, pitch, addClipToAudioSource);
}

// Gives the channel's source, making one on first use or when the old one has been destroyed.
// Group and name are set only then, so a later call with another group leaves an existing channel
// in its first one.
Ref<AudioSource> AudioServer::Channel(std::string_view name, std::shared_ptr<MixerGroup> group) {
  // The indexing adds an empty entry for a new name, and the reference lets the assignment below
  // fill it in place.
  Ref<AudioSource>& source = UsedAudioSource[std::string(name)];
  if (!source) {
    source = GetAudioSource();
    source->group = std::move(group);
    source->GetObject()->SetName(std::string(name) + "AudioSource");
  }
  return source;
}

Ref<AudioSource> AudioServer::Play(Ref<AudioSource> source, std::string_view kind, std::string_view key, int index,
                                   bool loop, float volume, float pitch, bool replace) {
  const AudioSOEntry* const entry = FindEntry(key);
  if (!entry || !source) return nullptr;
  // A negative index is settled here and not left to GetAudioClip, so that MaxClipIndex limits the
  // choice. With five clips and a MaxClipIndex of 3, index 3 is refused although a clip exists
  // there.
  if (index < 0) index = Random::Range(0, entry->MaxClipIndex);
  if (index >= entry->MaxClipIndex) return Fail("Index {} is out of range for {} {}", index, kind, key);

  const ClipRef clip = GetAudioClip(key, index);
  // These belong to the source and not to the clip, so they stay on a shared channel until the
  // next play call overwrites them.
  source->loop = loop;
  source->volume = volume;
  source->pitch = pitch;
  if (clip && replace) {
    source->clip = clip;
    source->Play();
  } else if (clip) {
    source->PlayOneShot(clip);
  }
  return source;
}

void AudioServer::SetMasterVolume(float volume) {
  AudioData::I()->SetMasterVolume(volume);
  MixerAudioManager->ChangeMasterVolume(volume);
}

void AudioServer::SetMusic(float volume) {
  AudioData::I()->SetMusicVolume(volume);
  MixerAudioManager->ChangeMusicVolume(volume);
}

void AudioServer::SetSFX(float volume) {
  AudioData::I()->SetSoundVolume(volume);
  MixerAudioManager->ChangeSFXVolume(volume);
}

// The saved volume decides whether to fade but is not changed by it, so the next OnStart returns
// to the saved level.
void AudioServer::Fade(float volume, float duration, bool isMusic, Action<> callback) {
  if (isMusic && AudioData::I()->MusicVolume() > 0) MixerAudioManager->FadeMusicVolume(volume, duration, callback);
  if (!isMusic && AudioData::I()->SoundVolume() > 0) MixerAudioManager->FadeSFXVolume(volume, duration, callback);
}

void AudioServer::Fade(std::string_view channel, float volume, float duration, Action<> callback) {
  // A channel that was never opened is only noted, while one whose source has since been destroyed
  // counts as an error below.
  if (!UsedAudioSource.contains(channel)) return Info("AudioSource {} not found", channel);
  const Ref<AudioSource> source = GetAudioSource(channel);
  if (!source) {
    Fail("AudioSource {} is null", channel);
    return;
  }
  Info("AudioSource {} fade started from {} to {} over {}s", channel, source->volume, Clamp01(volume), duration);
  // The name is copied because the fade outlasts this call and the view's text may not.
  FadeSource(source, volume, duration, [source, name = std::string(channel), callback] {
    Info("AudioSource {} fade completed. Final volume: {}", name, source->volume);
    callback();
  });
}

void AudioServer::Pause(std::string_view channel) {
  if (const auto source = GetAudioSource(channel)) return source->Pause();
  Info("AudioSource {} not found", channel);
}

void AudioServer::Resume(std::string_view channel) {
  if (const auto source = GetAudioSource(channel)) source->UnPause();
}

void AudioServer::Stop(std::string_view channel) {
  if (const auto source = GetAudioSource(channel)) source->Stop();
}

Ref<AudioSource> AudioServer::GetAudioSource() {
  // Sources destroyed while idle are dropped first, so the one taken from the back is alive.
  std::erase_if(AudioSourcePool, [](const Ref<AudioSource>& source) { return !source; });
  if (AudioSourcePool.empty()) return SceneObject::Create("AudioSource", GetObject())->Add<AudioSource>();
  const Ref<AudioSource> source = AudioSourcePool.back();
  AudioSourcePool.pop_back();
  // Undoes the disabling done on release. Loop, volume, pitch, group and name are still those of
  // the last use; Channel and Play overwrite them.
  source->SetEnabled(true);
  return source;
}

Ref<AudioSource> AudioServer::GetAudioSource(std::string_view channel) const {
  const auto found = UsedAudioSource.find(channel);
  return found == UsedAudioSource.end() ? nullptr : found->second;
}

void AudioServer::ReleaseAudioSource(std::string_view channel) {
  // The source is fetched before its entry is erased. An unknown channel gives null, which the
  // other overload ignores.
  const Ref<AudioSource> source = GetAudioSource(channel);
  UsedAudioSource.erase(std::string(channel));
  ReleaseAudioSource(source);
}

// Leaves UsedAudioSource as it is; the overload that takes a channel drops the entry before
// calling this.
void AudioServer::ReleaseAudioSource(Ref<AudioSource> source) {
  if (!source) return;
  // A source pooled twice could be handed to two channels at once.
  if (std::ranges::count(AudioSourcePool, source) > 0) {
    Fail("AudioSource {} is already in the pool", source->Name());
    return;
  }
  source->SetEnabled(false);
  source->clip = nullptr;
  // Brings back a source that had been placed under another object.
  source->GetObject()->SetParent(GetObject());
  if (AudioSourcePool.size() >= POOL_MAX_SIZE) return Destroy(source->GetObject());
  AudioSourcePool.push_back(source);
}

void FadeSource(Ref<AudioSource> source, float volume, float duration, Action<> callback) {
  // Ends the earlier fade first, or two tweens would write the same volume in turn. The new one
  // starts from wherever that fade had got to.
  Tweens::Kill(source);
  Tweens::Value(source, source->volume, Clamp01(volume), duration, [source](float value) { source->volume = value; })
      .SetEase(Ease::Linear)
      .OnComplete(std::move(callback));
}

Ref<AudioServer> MakeAudioServer(AudioSO table) {
  Ref<AudioServer> server;
  // The mixer and table fields are filled after Add returns, yet OnCreate reads them, so the
  // building is grouped in Assemble. The server is added ahead of AudioSubServer, whose OnCreate
  // calls it.
  Assemble([&] {
    const auto root = SceneObject::Create("AudioServer");
    root->KeepAcrossScenes();
    server = root->Add<AudioServer>();
    server->MixerAudioManager = root->Add<MixerAudioManager>();
    root->Add<AudioSubServer>()->SO = std::make_shared<AudioSO>(std::move(table));
  });
  return server;
}

}  // namespace Kivra
