/*
 * Exercises the game's audio from the play calls down to the mixer, covering shared and separate
 * channels, table checks, fades and saved settings. The fixture builds the server and collects the
 * names of the clips played in `played`, which the tests compare along with log counts and mixer
 * levels. Time moves on through `Step` and `RunFor`, so a fade is observed by running for part of
 * its length or just past it.
 */
#include "app/audio/AudioController.h"
#include "app/monitor/DataMonitor.h"
#include "engine/audio/Audio.h"
#include "sdk/audio/AudioObjectController.h"
#include "sdk/core/EventDispatcher.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using AudioEvent::BGM_IN_GAME;
using AudioEvent::BGM_STEALING_THEME_LOOP_GROUP;
using testing::ElementsAre;

class GameAudioTest : public EngineTest {
 protected:
  GameAudioTest() { Boot(); }

  // Separate from the constructor so that a test can set the game up again after a restart.
  // `played` is not cleared by it.
  void Boot() {
    Spawn<DataMonitor>();
    server = MakeGameAudio();
    Engine::Audio::OnClipPlayed().Add([this](const AudioClip& clip) { played.push_back(clip.Name()); });
    Step();
  }
  float MusicLevel() const { return server->MixerAudioManager->musicMixerGroup->Decibels(); }

  Ref<AudioServer> server;
  std::vector<std::string> played;
};

TEST_F(GameAudioTest, EveryKeySoundsOnTheOneSharedChannel) {
  for (const auto key : AudioEvent::ALL) AudioController::PlaySound(key);
  AudioController::PlaySound("Nothing");
  EXPECT_THAT(played, testing::ElementsAreArray(AudioEvent::ALL));
  EXPECT_EQ(Logged("[Kivra] AudioClip Nothing not found"), 1);
  // However many keys were played, a single child shows that they shared one channel.
  EXPECT_EQ(server->GetObject()->Children().size(), 1);
}

TEST_F(GameAudioTest, ChecksIndexesAgainstTheTable) {
  const auto click = AudioClip::Load("ButtonClick"), bang = AudioClip::Load("Firework");
  const auto table = server->Get<AudioSubServer>();
  // The first "Two" allows 3 indexes but has 2 clips, so index 2 passes the range check and finds
  // no clip, while index 3 fails the check. Index 0 plays "ButtonClick", which shows that the
  // first of two equal names is used. "Off" allows no index at all.
  table->SO->Entries = {{"Two", {click, bang}, 3}, {"Two", {bang}, 1}, {"Off", {click}, 0}};
  server->InitSO(table);
  for (const int index : {0, 2, 3}) server->Shot("Two", index);
  EXPECT_FALSE(server->PlayMusic("Off"));
  EXPECT_THAT(played, ElementsAre("ButtonClick"));
  EXPECT_EQ(Logged("AudioClip Two index 2 not found"), 1);
  EXPECT_EQ(Logged("Index 3 is out of range for sound Two"), 1);
  EXPECT_EQ(Logged("Index 0 is out of range for music Off"), 1);
}

TEST_F(GameAudioTest, AChannelOfItsOwnFadesAndGoesBackToThePool) {
  const auto source = server->Shot("Firework", 0, true, 1, 1, false, true);
  EXPECT_EQ(source->Name(), "FireworkAudioSource");
  server->Fade("Firework", 0.25f, 0.5f, [&] { server->ReleaseAudioSource("Firework"); });
  RunFor(0.6);
  EXPECT_EQ(Logged("fade completed. Final volume: 0.25"), 1);
  EXPECT_FALSE(source->IsPlaying());

  // The fade's callback already released this source. Releasing it again must not put it in the
  // pool twice, so the second request below has to get a different one.
  server->ReleaseAudioSource(source);
  EXPECT_EQ(server->GetAudioSource(), source);
  EXPECT_NE(server->GetAudioSource(), source);
}

TEST_F(GameAudioTest, MusicSwitchedOffDuringAFadeStaysOff) {
  AudioController::PlayBGM(BGM_IN_GAME);
  AudioController::FadeBGM(BGM_STEALING_THEME_LOOP_GROUP, 1, 1);
  RunFor(0.5);
  // This falls halfway through a one-second fade; running on to 1.1 seconds shows that the fade
  // does not raise the level again.
  server->SetMusic(0);
  RunFor(0.6);
  EXPECT_EQ(MusicLevel(), -80);
  EXPECT_THAT(played, ElementsAre(BGM_IN_GAME, BGM_STEALING_THEME_LOOP_GROUP));

  // With music off the clip is not played, so the count stays at 2, but the choice of track is
  // still remembered.
  AudioController::FadeBGM(BGM_IN_GAME, 1, 0.1f);
  RunFor(0.2);
  EXPECT_EQ(played.size(), 2);
  EXPECT_EQ(GameData::I()->CurrentBGM(), BGM_IN_GAME);

  // The level after the second boot shows that switching music off outlives a restart.
  Restart();
  Boot();
  EXPECT_EQ(MusicLevel(), -80);
}

TEST_F(GameAudioTest, FadesAreLinearInDecibels) {
  const auto mixer = server->MixerAudioManager;
  int ended = 0;
  // A volume of 0.1 is 20 * log10(0.1) = -20 dB, so a fade that is linear in decibels passes -10
  // dB halfway.
  mixer->FadeMasterVolume(0.1f, 1, [&] { ++ended; });
  server->Fade(0, 1, false, [&] { ++ended; });
  RunFor(0.5);
  EXPECT_NEAR(mixer->masterMixerGroup->Decibels(), -10, 0.5);
  EXPECT_NEAR(mixer->GetSoundFXVolumn(), 0.5, 0.02);
  RunFor(0.6);
  EXPECT_EQ(ended, 2);
  EXPECT_FLOAT_EQ(mixer->masterMixerGroup->Decibels(), -20);
  // The fade moves the mixer and must leave the player's saved volume alone.
  EXPECT_EQ(AudioData::I()->SoundVolume(), 1);
}

TEST_F(GameAudioTest, AnObjectsOwnSourceFollowsTheBus) {
  const auto own = Spawn<AudioSource>()->GetObject()->Add<AudioObjectController>();
  Step();
  own->ShotAudioClip(BGM_IN_GAME);
  // Both events are sent before the check, as pausing and muting are separate states that must
  // each be undone.
  for (const char* name : {"PauseGame", "Mute"}) EventDispatcher::Instance()->Dispatch(name);
  EXPECT_TRUE(!own->IsPlaying() && own->Mute());
  for (const char* name : {"ResumeGame", "Unmute"}) EventDispatcher::Instance()->Dispatch(name);
  EXPECT_TRUE(own->IsPlaying() && !own->Mute());

  own->Pause();
  own->ShotAudioClip("Firework");
  // A disabled source must refuse the next clip and log it, so "WrongItem" is absent from the list
  // of clips played.
  own->AudioSource()->SetEnabled(false);
  own->ShotAudioClipNoAddAudioSource("WrongItem");
  EXPECT_THAT(played, ElementsAre(BGM_IN_GAME, "Firework"));
  EXPECT_EQ(Logged("AudioSource is Disable"), 1);
}

}  // namespace
}  // namespace Vantorel
