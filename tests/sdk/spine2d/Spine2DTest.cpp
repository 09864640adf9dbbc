/*
 * Exercises the skeleton controllers, in the world and on a canvas, and the manager that offers
 * similar operations on any skeleton passed to it. Most requests only queue work, so the tests
 * call, step some frames and then read the track, pose, colour or log. The parameterized fixture
 * runs the same expectations against both controllers, while the plain one covers the manager and
 * the places where world and canvas differ. Both draw on one small rig written to disk under two
 * names, so that an asset swap can be seen.
 */
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "sdk/spine2d/MixSkinManager.h"
#include "sdk/spine2d/SpineAnimationController.h"
#include "sdk/spine2d/SpineUIAnimationController.h"
#include "support/EngineTest.h"

namespace Kivra::Extensions::Spine2D {
namespace {

using ::testing::ElementsAre;

// "bare" and "glove" both fill the hand slot, so mixing them shows which skin wins; "cap" fills
// only the hat. The hand slot comes first, which fixes the order of names in a pose. The lengths
// of 1 and 0.5 seconds are what the loop counts below are worked out from.
constexpr std::string_view PUPPET = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "hand", "bone": "root", "attachment": "hand"}, {"name": "hat", "bone": "root", "attachment": "hat"}],
  "skins": [{"name": "bare", "attachments": {"hand": {"hand": "bare"}}},
            {"name": "cap", "attachments": {"hat": {"hat": "cap"}}},
            {"name": "glove", "attachments": {"hand": {"hand": "glove"}}}],
  "animations": [{"name": "wave", "duration": 1}, {"name": "nod", "duration": 0.5}]})";

class Spine2DTest : public EngineTest {
 protected:
  SkeletonAsset Write(const std::string& name) {
    Assets::SetRoot(options.dataDirectory);
    Storage::WriteFile(options.dataDirectory / "skeletons" / (name + ".json"), PUPPET);
    return name;
  }

  // Lists what is drawn, in slot order. A slot that the current skin leaves empty adds no name.
  static std::vector<std::string> Sprites(const SkeletonRef& skeleton) {
    std::vector<std::string> names;
    for (const SkeletonPart& part : skeleton->Pose()) names.push_back(part.sprite.Name());
    return names;
  }

  // Members are initialized in the order of declaration, so both files exist before the renderers
  // below are created from them.
  SkeletonAsset puppet = Write("puppet");
  SkeletonAsset twin = Write("twin");
  Ref<SkeletonRenderer> world = SceneObject::Create("World")->Add<SkeletonRenderer>(puppet);
  Ref<SkeletonGraphic> ui = SceneObject::Create("UI")->Add<SkeletonGraphic>(puppet);
  Ref<MixSkinManager> manager = MixSkinManager::I();
  int calls = 0;
  Action<> count = [this] { ++calls; };
};

// The same tests for the world controller (false) and the UI one (true).
class SpineControllerTest : public Spine2DTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Runs after the controller member has been added, giving it a frame to start before the test
  // body.
  SpineControllerTest() { Step(); }

  Ref<SpineController> AddController() {
    if (GetParam()) return ui->GetObject()->Add<SpineUIAnimationController>();
    return world->GetObject()->Add<SpineAnimationController>();
  }

  // Must stay ahead of the controller, in step with the choice made in AddController: both follow
  // the same parameter, so the skeleton read is the one being driven.
  SkeletonRef skeleton = GetParam() ? SkeletonRef(ui) : SkeletonRef(world);
  Ref<SpineController> controller = AddController();
};
INSTANTIATE_TEST_SUITE_P(WorldAndUI, SpineControllerTest, ::testing::Bool());

TEST_P(SpineControllerTest, PlayingIsDeferredAndSkipsTheNameLastAskedFor) {
  controller->SetAnimationWithMixDuration("wave", true, 2, 0.4f, count);
  EXPECT_FALSE(skeleton->State().Current(0));
  Step();
  const auto first = skeleton->State().Current(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->mixDuration, 0.4f);
  EXPECT_EQ(controller->TimeScaleCurrentAnim(), 2);

  controller->SetAnimation("wave", true);
  // At time scale 2, 1.2 seconds play 2.4 seconds of a one-second animation, so two cycles end and
  // the callback counts 2. The repeated request for "wave" was skipped; had it replaced the track,
  // the callback would have been lost.
  RunFor(1.2);
  EXPECT_EQ(skeleton->State().Current(0), first);
  EXPECT_EQ(calls, 2);

  // Unlike SetAnimation, this restarts a name that is already playing, hence a new track entry.
  controller->SetAnimationLoopSame("wave", true);
  Step();
  EXPECT_NE(skeleton->State().Current(0), first);

  // The rig has neither name, yet only the request made through SetAnimationLoopSame logs its
  // miss.
  controller->SetAnimation("quiet", true);
  controller->SetAnimationLoopSame("loud", true);
  Step();
  EXPECT_EQ(Logged("quiet is null"), 0);
  EXPECT_EQ(Logged("[default] [Error] loud is null"), 1);
}

TEST_P(SpineControllerTest, StepsWaitForDataInOrderAndAreDroppedWhenDisabled) {
  skeleton->SetAsset({});
  controller->SetAnimation("wave", true);
  controller->SetAnimation("nod", true);
  // With no asset the requests keep waiting. Once it returns, one step carries out both in order,
  // so "nod", asked for last, is the one left playing.
  Step(5);
  skeleton->SetAsset(puppet);
  Step();
  EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(skeleton, "nod"));

  controller->SetAnimation("wave", true);
  controller->SetEnabled(false);
  Step(2);
  EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(skeleton, "nod"));

  controller->GetObject()->SetActive(false);
  controller->SetAnimation("nod", true);
  // The name is noted when the request is made, so it reads "wave" although that step was dropped
  // before it played. The request on the inactive object does not even change the name.
  EXPECT_EQ(controller->CurrentAnimationState(), "wave");
}

TEST_P(SpineControllerTest, ACountedPlayCallsBackFromItsLastCycleOn) {
  int starts = 0;
  controller->SetAnimationWithLoopCount("nod", 3, 1, count, [&] { ++starts; });
  // Three cycles of 0.5 seconds end at 1.5, so nothing is reported by 1.4. By 2.2 seconds the
  // cycles ending at 1.5 and 2.0 have both called back, while the start callback ran once.
  RunFor(1.4);
  EXPECT_EQ(calls, 0);
  RunFor(0.8);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(starts, 1);
}

TEST_P(SpineControllerTest, OnlyClearingEveryTrackForgetsTheAnimation) {
  controller->SetAnimation("wave", true);
  // Added animations go on track 1, beside the main one on track 0.
  controller->AddAnimation("nod", true);
  Step();
  ASSERT_TRUE(skeleton->State().Current(1));
  controller->ClearTrackAdd();
  EXPECT_FALSE(skeleton->State().Current(1));
  EXPECT_TRUE(skeleton->State().Current(0));

  // Clearing track 0 by number empties it, so the time scale reads 0, but the remembered name
  // stays until every track is cleared.
  controller->ClearTrack(0);
  EXPECT_EQ(controller->TimeScaleCurrentAnim(), 0);
  EXPECT_EQ(controller->CurrentAnimationState(), "wave");
  controller->ClearTrack();
  EXPECT_EQ(controller->CurrentAnimationState(), "");
}

TEST_P(SpineControllerTest, ADataSwapComposesTheSkinsItFindsWithTheLaterOnTop) {
  // With no skins named, the swap does not happen at all.
  controller->ChangeSkeletonDataAsset(twin, {});
  Step(2);
  EXPECT_TRUE(controller->IsSameSkeletonDataAsset(puppet));

  // "cloak" is logged and passed over. "glove" comes after "bare" and takes the hand slot from it,
  // yet the mixed skin keeps the name of the first, "bare".
  controller->ChangeSkeletonDataAsset(twin, {"bare", "cloak", "cap", "glove"});
  Step(2);
  EXPECT_TRUE(controller->IsSameSkeletonDataAsset(twin));
  EXPECT_EQ(skeleton->SkinName(), "bare");
  EXPECT_THAT(Sprites(skeleton), ElementsAre("glove", "cap"));
  EXPECT_EQ(Logged("Name skin cloak is null"), 1);

  // An unknown slot is logged without keeping the next one, the hat at index 1, from being
  // coloured.
  controller->SetColorSkeletonSlot({"tail", "hat"}, Colors::Red);
  EXPECT_EQ(skeleton->Pose().at(1).color, Colors::Red);
  EXPECT_EQ(Logged("Slot tail was not found"), 1);
}

TEST_P(SpineControllerTest, AFadeSnapsInItsEightyNinthStepAndCallsBackOnce) {
  controller->SetFadeOpacity(1, 2, count);  // It is there already, so this one never calls back.
  controller->SetFadeOpacity(0, 2, count);
  Step(87);
  EXPECT_GT(controller->Opacity(), 0.05f);
  EXPECT_EQ(calls, 0);
  // One frame takes the opacity from above 0.05 to exactly 0: the fade ends in a jump instead of
  // creeping closer.
  Step();
  EXPECT_EQ(controller->Opacity(), 0);
  Step(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(Spine2DTest, ControllersWithoutASkeletonComplainAndReadAsZero) {
  const auto inWorld = Spawn<SpineAnimationController>();
  const auto onCanvas = Spawn<SpineUIAnimationController>();
  Step();
  EXPECT_EQ(Logged("SkeletonAnimation is null"), 2);
  EXPECT_EQ(Logged("SkeletonGraphic is null"), 1);

  inWorld->SetOpacity(1);
  inWorld->SetOrderLayer(3);
  inWorld->SetGhostEnable(true);
  onCanvas->SetColor({});
  EXPECT_EQ(inWorld->Opacity(), 0);
  EXPECT_EQ(inWorld->GetTimeDurationOfAnimation("wave"), 0);
  EXPECT_EQ(inWorld->GhostColor(), Color32{});
  // The two ghost calls above, a setter and a getter, each add one log.
  EXPECT_EQ(Logged("SkeletonGhost is null"), 2);

  inWorld->ChangeSpineSkeleton(world);
  inWorld->SetSortingLayer("Effects");
  EXPECT_EQ(world->sortingLayer, SortingLayer::Effects);
  onCanvas->ChangeSpineSkeleton(ui);
  // The alpha of the colour is kept apart from the opacity, which still reads 1.
  onCanvas->SetColor({255, 0, 0, 0});
  EXPECT_EQ(ui->GetColor(), Colors::Red.WithAlpha(0));
  EXPECT_EQ(onCanvas->Opacity(), 1);
}

TEST_F(Spine2DTest, TheManagerRefusesInactiveSkeletonsExceptToDressOneOnACanvas) {
  // Asked for while the object is active, so switching it off afterwards does not cancel the
  // animation.
  manager->SetAnimation(world, "wave", true);
  for (const SkeletonRef& skeleton : {SkeletonRef(world), SkeletonRef(ui)}) {
    skeleton.GetObject()->SetActive(false);
    manager->SetSkinSkeleton(skeleton, {"cap"});
    manager->SetOpacity(skeleton, 0.5f);
  }
  Step();
  EXPECT_TRUE(MixSkinManager::IsCurrentAnimation(world, "wave"));
  EXPECT_THAT(Sprites(world), ElementsAre("bare"));
  EXPECT_THAT(Sprites(ui), ElementsAre("cap"));
  // The canvas skeleton took the skin while inactive but, like the world one, not the opacity.
  EXPECT_EQ(ui->skeleton.color.a, 1);
}

TEST_F(Spine2DTest, TheManagerMixesAfterAWorldSwapAtOnceAndAfterAUISwapAFrameLater) {
  manager->SetSkeletonDataAsset(world, twin, {"glove", "cap"});
  manager->SetSkeletonDataAsset(ui, twin, {"glove", "cap"});
  manager->SetOrderLayer(world, 4);
  manager->SetOrderLayer(ui, 4);
  Step();
  EXPECT_THAT(Sprites(world), ElementsAre("glove", "cap"));
  // One frame after the swap the canvas skeleton wears only the first skin; the mix follows in the
  // next frame.
  EXPECT_THAT(Sprites(ui), ElementsAre("glove"));
  Step();
  EXPECT_THAT(Sprites(ui), ElementsAre("glove", "cap"));
  EXPECT_EQ(world->sortingOrder, 4);
  // Only the canvas skeleton lacks a mesh renderer, so its order request is logged and has no
  // effect.
  EXPECT_EQ(Logged("MeshRenderer is null"), 1);
}

TEST_F(Spine2DTest, StoppingTheManagerDropsFadesAndPendingSteps) {
  manager->SetFadeOpacity(world, 0, 2, count);
  Step(10);
  // Taken in the middle of the fade. Stopping must leave the alpha here, neither finishing the
  // fade nor undoing it.
  const float alpha = world->skeleton.color.a;
  manager->SetAnimation(ui, "wave", true);
  manager->StopRoutine();
  RunFor(3);
  EXPECT_LT(alpha, 1);
  EXPECT_EQ(world->skeleton.color.a, alpha);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(MixSkinManager::IsCurrentAnimation(ui, "wave"));
}

TEST_F(Spine2DTest, AStepWhoseSkeletonIsDestroyedEndsAndLetsGoOfWhatItHolds) {
  world->skeleton.SetAsset({});
  const auto held = std::make_shared<int>();
  manager->SetAnimation(world, "wave", true, 1, [held] {});
  Step(3);
  // One reference is held here and one by the callback of the waiting step; a second stored copy
  // of that callback would make it 3.
  EXPECT_EQ(held.use_count(), 2);
  DestroyImmediate(world->GetObject());
  Step(2);
  EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace Kivra::Extensions::Spine2D
