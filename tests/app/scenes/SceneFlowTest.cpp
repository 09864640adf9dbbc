/*
 * Drives the scene loader through held, additive, covered and repeated loads and checks which
 * scene is current, which callbacks ran and whether the screen is uncovered again. The fixture
 * starts a runtime with four scenes, takes the shared loader and adds the loading transition.
 * Loads need frames to advance, so each request is followed by stepping or waiting before the
 * outcome is read.
 */
#include "app/scenes/SceneLoadManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "playtest/Player.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using Loader = SceneLoadManager;

class SceneFlowTest : public EngineTest {
 protected:
  // The order sets the build indices: Home is 0 and Level_1 is 3, which the last test relies on.
  SceneFlowTest() : EngineTest({.scenes = {{"Home"}, {"GamePlay"}, {"Level_10"}, {"Level_1"}}}) {
    runtime->Start();
    loader = Loader::I();
    MakeLoadingTransition();
  }

  // Probes a point near a corner: an object found there means that the transition lies over the
  // screen.
  static bool IsCovered() { return static_cast<bool>(Canvases::ObjectAt({10, 10})); }

  Ref<Loader> loader;
};

TEST_F(SceneFlowTest, AHeldSceneWaitsForItsOwnActivation) {
  std::string calls;
  Loader::callbackBeforeActiveSceneDontReset() = [&] { calls += "B"; };
  Loader::callbackBeforeActiveScene() = [&] { calls += "b"; };
  Loader::callbackAfterActiveSceneDontReset() = [&] { calls += "A"; };
  Loader::callbackAfterActiveScene() = [&] { calls += "a"; };
  // This load is held back, and the next one must neither wait for it nor activate it.
  loader->LoadSceneLevel(10, {.conditionActiveScene = false, .mode = LoadMode::Additive});
  loader->LoadSceneLevel(1, {.mode = LoadMode::Additive});
  RunFor(1);
  EXPECT_FALSE(Loader::GetSceneByName("Level_10")->isLoaded);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Level_1");

  // A call due in 100 seconds cannot end by itself within one, so finding it inactive shows that
  // activating a scene ends running tweens.
  const Tween bystander = Tweens::DelayedCall({}, 100, nullptr);
  loader->SetActiveScene("Level_10");
  RunFor(1);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Level_10");
  EXPECT_FALSE(bystander.IsActive());

  loader->UnloadSceneWithName("Level_1", [&] { calls += "u"; });
  // GamePlay was never loaded, so its callback must not run.
  loader->UnloadSceneWithName("GamePlay", [&] { calls += "x"; });
  Step(3);
  // Level_1 gives "BbAa", which uses up the two one-time callbacks; Level_10 then gives just "BA",
  // and the unload adds "u". Home and Level_10 remain loaded.
  EXPECT_EQ(calls, "BbAaBAu");
  EXPECT_EQ(Scenes::LoadedCount(), 2);
}

TEST_F(SceneFlowTest, TheTransitionCoversTheLoadAndShowsItsProgress) {
  Playtest::Player player(runtime);
  loader->SetTransitionType(Loader::TransitionType::FadeProgress);
  loader->LoadSceneGamePlay({.useTransitionFX = true});
  player.WaitForText("90%", 1);
  // At 90% the old scene is still current beneath the cover; the switch comes later.
  EXPECT_TRUE(IsCovered() && player.Sees("v1.0.0 (1)"));
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Home");
  player.WaitForText("100%", 1);
  RunFor(1);
  EXPECT_FALSE(IsCovered());
  EXPECT_EQ(Loader::GetCurrentSceneName(), "GamePlay");
}

TEST_F(SceneFlowTest, TheTransitionAlwaysCloses) {
  // Three ways to upset a load: a scene that does not exist, an activation by hand, and a second
  // request for the same scene.
  const std::pair<std::string, Action<>> cases[] = {
      {"Nowhere", nullptr},
      {"GamePlay", [&] { loader->SetActiveScene("GamePlay"); }},
      {"Home", [&] { loader->LoadSceneHome(); }},
  };
  for (const auto& [scene, interruption] : cases) {
    loader->LoadSceneWithName(scene, {.useTransitionFX = true});
    // Waiting for this line places the interruption in the middle of the load.
    ASSERT_TRUE(RunUntil([&] { return Logged("Scene " + scene + " is loading...") > 0; }));
    EXPECT_TRUE(IsCovered());
    interruption();
    RunFor(1);
    EXPECT_FALSE(IsCovered()) << scene;
  }
  EXPECT_EQ(Logged("Scene Nowhere is Null"), 1);
}

TEST_F(SceneFlowTest, ALoadMayBeginAsTheTransitionEnds) {
  // Each step starts in the callback of the one before, so the new load asks for the transition at
  // the very moment it has closed.
  loader->ActiveTransitionLoadScene(
      [&] { loader->DisableTransitionLoadScene([&] { loader->LoadSceneGamePlay({.useTransitionFX = true}); }); });
  RunFor(3);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "GamePlay");
  EXPECT_FALSE(IsCovered());
}

TEST_F(SceneFlowTest, ReloadsTheCurrentSceneAndKnowsOnlyThoseInTheBuild) {
  // The scene's name is the same before and after, so the loss of this object is what proves the
  // reload.
  const auto resident = SceneObject::Create("Resident");
  loader->LoadCurrentScene({.useTransitionFX = true});
  RunFor(2);
  EXPECT_FALSE(resident);
  EXPECT_EQ(Loader::GetCurrentSceneBuildIndex(), 0);
  EXPECT_TRUE(Loader::HaveScene("Home") && Loader::HaveScene(3));
  // Part of a name is no match, and 4 is one past the last index.
  EXPECT_FALSE(Loader::HaveScene("Level_") || Loader::HaveScene(4) || Loader::HaveScene(-1));
}

}  // namespace
}  // namespace Vantorel
