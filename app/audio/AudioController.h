#pragma once

#include <string_view>

#include "app/App.h"
#include "app/audio/AudioEvent.h"
#include "sdk/audio/AudioServer.h"

namespace Vantorel {

// The game's one-line way to make noise: `AudioController::PlaySound(AudioEvent::SFX_GET_HIT)`.
class AudioController : public Component {
 public:
  static void PlaySound(std::string_view key);

  // Both remember the key in `GameData::CurrentBGM` at once.
  static void PlayBGM(std::string_view key);
  // Brings the music's level to `volume` and then changes the theme. With the music off, the theme stays.
  static void FadeBGM(std::string_view key, float volume, float duration);
};

// An audio server that knows all of the game's sounds, and lasts the whole run.
Ref<AudioServer> MakeGameAudio();

}  // namespace Vantorel
