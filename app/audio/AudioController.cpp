/*
 * Passes sound requests to the audio server, if there is one, and builds that server's table from
 * the game's keys.
 */
#include "app/audio/AudioController.h"

#include "app/monitor/GameData.h"

namespace Vantorel {

void AudioController::PlaySound(std::string_view key) {
  if (const auto server = AudioServer::I()) server->Shot(key);
}

void AudioController::PlayBGM(std::string_view key) {
  const std::string theme(key);
  GameData::I()->SetCurrentBGM(theme);
  if (const auto server = AudioServer::I()) server->PlayMusic(theme);
}

void AudioController::FadeBGM(std::string_view key, float volume, float duration) {
  const std::string theme(key);
  GameData::I()->SetCurrentBGM(theme);
  // The callback owns a copy of the key, since the caller's view may be gone when the fade ends.
  if (const auto server = AudioServer::I()) server->Fade(volume, duration, true, [theme] { PlayBGM(theme); });
}

Ref<AudioServer> MakeGameAudio() {
  AudioSO table;
  for (const std::string_view key : AudioEvent::ALL) {
    // Key and clip share one name.
    const std::string name(key);
    table.Entries.push_back({.Key = name, .Clips = {AudioClip::Load(name)}, .MaxClipIndex = 1});
  }
  return MakeAudioServer(std::move(table));
}

}  // namespace Vantorel
