/*
 * Plays a clip of constant level and checks volume, timing and the handling of damaged files. With
 * the loopback open, tests render the mix and read its level; without it, a source has to keep its
 * own time while frames run. The fixture gives one source a steady one-second clip, so an expected
 * level is simply the product of the volumes in force.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public EngineTest {
 protected:
  // A second of a steady level, so that the mix can be read off a single sample.
  static ClipRef Steady() {
    // 88,200 samples over two channels are 44,100 frames, one second at this rate. The value 8192
    // is a quarter of full scale.
    return std::make_shared<AudioClip>("Steady", Wave{2, 44'100, std::vector<int16_t>(88'200, 8192)});
  }
  // Renders the given time, which also moves playback forward, and takes the last sample. Dividing
  // by 0.25 makes an unchanged clip read as 1.
  static float Heard(float afterSeconds = 0.05f) { return Audio::RenderLoopback(afterSeconds).back() / 0.25f; }

  Ref<AudioSource> source = Spawn<AudioSource>([](AudioSource& made) { made.clip = Steady(); });
};

TEST_F(AudioTest, EveryLevelShapesTheMix) {
  Audio::OpenLoopback();
  const auto master = std::make_shared<MixerGroup>("Master");
  source->group = std::make_shared<MixerGroup>("Music", master);
  source->loop = true;
  source->Play();

  // The changes add up. The one-shot brings 0.5 + 0.5 * 0.6 = 0.8, the listener halves that to
  // 0.4, and -20 dB is a factor of 0.1, giving 0.04. After two seconds the one-shot has ended and
  // the loop alone gives 0.025. The last clip does not pass through the silenced group: 0.5 * 0.5
  // = 0.25.
  const std::pair<std::function<void()>, float> steps[] = {
      {[] {}, 1},
      {[&] { source->volume = 0.5f; }, 0.5f},
      {[&] { source->PlayOneShot(Steady(), 0.6f); }, 0.8f},
      {[&] { Audio::SetListenerVolume(0.5f); }, 0.4f},
      {[&] { master->SetDecibels(-20); }, 0.04f},
      {[&] { source->mute = true; }, 0},
      {[&] { source->mute = false; }, 0.04f},
      {[&] { source->Pause(); }, 0},
      {[&] { source->UnPause(); }, 0.04f},
      {[&] { runtime->SetPaused(true); }, 0},
      {[&] { runtime->SetPaused(false); }, 0.04f},
      {[&] { Heard(2); }, 0.025f},
      {[&] { source->group->SetDecibels(-80); }, 0},
      {[&] { Audio::PlayClipAtPoint(Steady(), Vec2{9}, 0.5f); }, 0.25f}};
  for (const auto& [change, level] : steps) {
    change();
    EXPECT_NEAR(Heard(), level, 1e-3f);
  }
}

TEST_F(AudioTest, PitchShortensAClipAndDestructionSilencesIt) {
  Audio::OpenLoopback();
  source->pitch = 2;
  source->Play();
  // At double pitch the clip lasts 0.5 seconds, so it sounds at 0.45 and is over at 0.55.
  EXPECT_NEAR(Heard(0.45f), 1, 1e-3f);
  EXPECT_NEAR(Heard(0.1f), 0, 1e-3f);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  EXPECT_NEAR(Heard(), 1, 1e-3f);
  DestroyImmediate(source->GetObject());
  EXPECT_NEAR(Heard(), 0, 1e-3f);
}

TEST_F(AudioTest, WithoutADevicePlayingFollowsRealTime) {
  Time::SetScale(0);
  source->Play();
  RunFor(0.6);
  source->Pause();
  RunFor(2);
  EXPECT_FALSE(source->IsPlaying());
  // Playing goes on from 0.6 seconds, and the pause does not count: the clip still runs at 0.9 and
  // has ended at 1.1. Starting over would leave it running at the last check.
  source->Play();
  RunFor(0.3);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = true;
  source->Play();
  RunFor(3);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  // A disabled source has stopped its loop and must not start a one-shot either.
  source->PlayOneShot(Steady());
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EveryShippedClipLoadsAndCanBeHeard) {
  Audio::OpenLoopback();
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "sound")) {
    source->clip = AudioClip::Load(file.path().stem());
    source->Play();
    EXPECT_GT(std::ranges::max(Audio::RenderLoopback(1)), 0.01f) << file;
  }
}

TEST_F(AudioTest, AMalformedFileIsAFaultAndNoCrash) {
  const std::string good = Assets::Read("sound/ButtonClick.wav");
  // Cuts the file at each of its first 48 positions, then overwrites two bytes there with zeros or
  // ones. A cut must be refused; an overwritten file may be refused or read, but must then have a
  // positive length.
  for (size_t at = 0; at < 48; ++at) {
    EXPECT_THROW(Wave::Parse(good.substr(0, at)), std::runtime_error);
    for (const char byte : {'\0', '\xff'}) {
      try {
        EXPECT_GT(Wave::Parse(std::string(good).replace(at, 2, 2, byte)).Seconds(), 0);
      } catch (const std::runtime_error&) {
        // Refusing is as good as reading.
      }
    }
  }

  // The good file was read before this, because the root now points to the test's own directory.
  Assets::SetRoot(Storage::DataDirectory());
  Storage::WriteFile(Assets::Root() / "sound/Cut.wav", good.substr(0, 100));
  EXPECT_FALSE(AudioClip::Load("Cut"));
  // The second attempt fails as well but must not report the fault again.
  EXPECT_FALSE(AudioClip::Load("Cut"));
  EXPECT_THAT(TakeFaults(), testing::ElementsAre("sound/Cut.wav: the file is cut short"));
}

}  // namespace
}  // namespace Engine
