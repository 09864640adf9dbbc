/*
 * Plays animations, skins and outlines on real skeletons and checks what the wrapper component
 * reports against the state of the skeleton below it. Most tests build a figure with Show, which
 * puts a view and an ESpine on one object, and then swap its data, dress it or destroy it.
 * Animations can be named by ID or by name; for the character, ID 11 and "fail" are the same one.
 * Time is run only where a callback, a tween or the outline has to catch up.
 */
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/animation/AnimationManager.h"
#include "game/gameplay/animation/Outline.h"
#include "game/gameplay/data/TableLoader.h"
#include "support/EngineTest.h"

namespace Kettlemoor {
namespace {

using ::testing::ElementsAre;

class AnimationTest : public EngineTest {
 protected:
  template <class View = SkeletonRenderer>
  static Ref<ESpine> Show(SkeletonAsset asset) {
    const auto object = SceneObject::Create("Figure");
    // The view comes first, so that the ESpine finds a skeleton on its object. The one test
    // without a view shows what happens otherwise.
    object->Add<View>(std::move(asset));
    return object->Add<ESpine>();
  }
  static SkeletonAsset Pet(int id) { return LoadGameTables().petDatas.GetPetDataById(id)->mainSkeletonDataAsset; }
};

TEST_F(AnimationTest, PlaysByIdAndCallsBackOnlyWhenNotLooping) {
  const auto figure = Show("character");
  // One below the first ID and one past the last: both are ignored, and the current ID stays at -1
  // for none.
  figure->PlayAnimation(-1);
  figure->PlayAnimation(static_cast<int>(figure->allAnimationItems.size()));
  EXPECT_EQ(figure->GetCurrentAnimationID(), -1);

  int calls = 0;
  figure->PlayAnimation(11, true, 1, [&] { ++calls; });
  RunFor(2);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(figure->IsAnimationLooping("fail"));

  figure->PlayAnimation(11, false, 2, [&] { ++calls; });
  // At double speed it takes half its length; the rest is a margin for the last frame.
  RunFor(figure->GetAnimationDuration(11) / 2 + 0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(figure->IsAnimationPlaying(11, 0));

  // Track 0 belongs to the main animation and cannot be mixed into. On track 1 the same request is
  // accepted and added on top.
  figure->MixAnimation("idle", 0, 1, true);
  EXPECT_EQ(figure->GetCurrentAnimationName(), "fail");
  figure->MixAnimation("idle", 1, 0.5f, true);
  EXPECT_EQ(figure->GetSkeleton()->State().Current(1)->blend, MixBlend::Add);
}

TEST_F(AnimationTest, SwappedDataKeepsTheAnimationIfItHasIt) {
  const auto preview = Show<SkeletonGraphic>(Pet(0));
  preview->PlayAnimation("run", true, 1.5f);
  preview->SetSkeletonDataAsset(Pet(1));
  EXPECT_EQ(preview->SkeletonDataAsset(), Pet(1));
  EXPECT_TRUE(preview->IsAnimationLooping("run"));
  EXPECT_EQ(preview->GetSkeleton()->State().Current(0)->timeScale, 1.5f);

  // This skeleton has no "run", so nothing plays on, and the list of animations is now its own.
  preview->SetSkeletonDataAsset("effects/trap");
  EXPECT_FALSE(preview->IsAnimationPlaying(0));
  EXPECT_EQ(preview->allAnimationItems.size(), 3u);
}

TEST_F(AnimationTest, WearsTheChosenSkinParts) {
  const auto figure = Show("character");
  const size_t undressed = figure->GetSkeleton()->Pose().size();
  // The first part names a skin that does not exist. It can still be chosen, but adds nothing to
  // the pose.
  figure->skins.emplace_back(figure, TypeSkin::none, std::vector<std::string>{"no such skin", "rookie"});
  // Choosing 1 twice counts once, and 2 and -1 are out of range, which leaves 0 and 1.
  for (const int id : {0, 1, 1, 2, -1}) figure->Equip(TypeSkin::none, id);
  EXPECT_THAT(figure->GetSkinIds(TypeSkin::none), ElementsAre(0, 1));
  EXPECT_GT(figure->GetSkeleton()->Pose().size(), undressed);

  figure->UnequipSkin(TypeSkin::none, 1);
  // Part 0 is still worn, but has nothing to show.
  EXPECT_EQ(figure->GetSkeleton()->Pose().size(), undressed);
}

TEST_F(AnimationTest, WithoutASkeletonItComplainsOnceAndDoesNothing) {
  const auto bare = Spawn<ESpine>();
  bare->PlayAnimation("idle");
  bare->FlipX(true);
  EXPECT_EQ(bare->GetAnimationDuration(0), 0);
  // Three calls have failed by now, but one error is enough.
  EXPECT_EQ(Logged("ESpine", Log::Severity::Error), 1);
}

TEST_F(AnimationTest, TheCacheSkipsOnlyTheSameRequest) {
  const auto figure = Show("character");
  PlayAnimationCached(figure, 11);
  // Played past the cache, which still remembers 11. That makes it visible that the next two
  // requests, by ID and by name, are skipped.
  figure->PlayAnimation("idle");
  PlayAnimationCached(figure, 11);
  PlayAnimationCached(figure, "fail");
  EXPECT_EQ(figure->GetCurrentAnimationName(), "idle");
  // Another speed makes it a different request, so it is played.
  PlayAnimationCached(figure, 11, true, 2);
  EXPECT_EQ(figure->GetCurrentAnimationName(), "fail");
}

TEST_F(AnimationTest, OneOutlineMimicsItsSourceAndEndsWithIt) {
  const auto figure = Show(Pet(0));
  const auto outline = figure->GetObject()->Add<Outline>();
  outline->SetOutlineColor(true, Colors::Red);  // Before its first frame, which must not make a second clone.
  figure->PlayAnimation("run");
  RunFor(0.2);
  // The clone is the only child: asking for a colour early and the first frame have shared it.
  ASSERT_EQ(figure->GetObject()->Children().size(), 1u);
  const auto clone = figure->GetObject()->FindChild("Outline")->Get<SkeletonRenderer>();
  EXPECT_EQ(clone->outline.value().color, Colors::Red);

  figure->SetSkeletonDataAsset(Pet(1));
  figure->FlipX(true);
  outline->SetOutline(true);
  // One frame is enough for the clone to take over the new skeleton, the mirrored direction and
  // the exact time of the animation.
  Step();
  EXPECT_EQ(clone->skeleton.Asset(), Pet(1));
  EXPECT_EQ(clone->skeleton.scale.x, -1);
  EXPECT_EQ(clone->skeleton.State().Current(0)->trackTime, figure->GetSkeleton()->State().Current(0)->trackTime);

  // One goes in mid-pulse and one before its material is due; either callback would raise a fault.
  const auto shortLived = Show(Pet(0))->GetObject();
  shortLived->Add<Outline>()->SetOutline(true);
  // Destroyed before it has seen a single frame.
  DestroyImmediate(shortLived);
  EXPECT_TRUE(Tweens::IsTweening(clone));
  DestroyImmediate(figure->GetObject());
  // Long enough for a leftover pulse to reach the destroyed clone.
  RunFor(0.3);
  EXPECT_FALSE(Tweens::IsTweening(clone));
}

}  // namespace
}  // namespace Kettlemoor
