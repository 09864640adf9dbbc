/*
 * Runs tweens, sequences and routines on one object and checks its values after a counted number
 * of frames, 60 to the second. Callbacks write into a list of notes, which shows both their order
 * and those that never came. Most movement is linear, so that a position can be worked out from
 * the frame count.
 */
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Action<> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  Tween Slide(float x, float seconds) { return Tweens::Move(object, {x, 0}, seconds).SetEase(Ease::Linear); }
  float X() const { return object->Position().x; }

  Ref<SceneObject> object = SceneObject::Create("Object");
  std::vector<std::string> notes;
};

TEST(EaseTest, EasesAndCurvesHaveTheirShapes) {
  const std::tuple<Ease, float, float> samples[] = {
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InSine, 0.5f, 0.2929f},    {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.0997f},
      {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutElastic, 0.5f, 1.0156f}};
  for (const auto& [ease, t, expected] : samples) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f);

  // The smooth curve gives 3t² - 2t³, which is 0.1875 - 0.03125 at a quarter.
  EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
  // Past its last key a curve keeps the last value.
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(9), 6);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder) {
  const Tween tween = Slide(10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
  Step(15);
  // Moved during the delay of 30 frames, so the tween must start from 6. After 60 frames it is
  // halfway from 6 to 10.
  object->SetPosition({6, 0});
  EXPECT_TRUE(notes.empty());
  Step(45);
  EXPECT_NEAR(X(), 8, 1e-4f);
  Step(30);
  EXPECT_EQ(X(), 10);
  EXPECT_THAT(notes, ElementsAre("start", "done", "kill"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KilledInItsLastUpdateItNeverCompletes) {
  // Shorter than one frame, so the first update is also the last, and the kill inside it comes
  // before completion.
  Tween tween = Slide(1, 0.01f).OnComplete(Note("done")).OnKill(Note("kill"));
  tween.OnUpdate([&] { tween.Kill(); });
  Step(2);
  EXPECT_THAT(notes, ElementsAre("kill"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrOwner) {
  const auto other = SceneObject::Create("Other");
  Tweens::Move(other, {1, 0}, 1).OnComplete(Note("done")).OnKill(Note("kill"));
  Slide(60, 1).SetOwner(other);
  Step();
  // Ends one tween by its target and the other by its owner, after a single frame worth 1 unit.
  // Unlike Kill, this does not call OnKill.
  DestroyImmediate(other);
  RunFor(2);
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameIsPaused) {
  Time::SetScale(0);
  Slide(1, 0.1f);
  Tweens::Scale(object, 2, 0.1f).SetRealTime();
  // Delayed calls run on real time unless told otherwise, while movement needs SetRealTime.
  Tweens::DelayedCall(object, 0.1f, Note("real"));
  Tweens::DelayedCall(object, 0.1f, Note("game")).SetRealTime(false);
  RunFor(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(object->LocalScale(), Vec2{2});
  EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, YoyoAtASpeed) {
  // With a speed the 8 means units per second, so each way takes half a second. After 45 frames
  // the object is halfway back.
  const Tween tween = Slide(4, 8).SetSpeedBased().SetLoops(2, LoopType::Yoyo);
  Step(45);
  EXPECT_NEAR(X(), 2, 1e-4f);
  Step(15);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderEvenWithinOneFrame) {
  Tweens::NewSequence(object)
      .AppendCallback(Note("first"))
      .Append(Slide(2, 0.5f))
      .Join(Tweens::Scale(object, 3, 1).OnComplete(Note("scaled")))
      .AppendInterval(0.5f)
      .Append(Slide(4, 0.5f))
      .AppendCallback(Note("last"))
      .OnComplete(Note("done"));
  Step(105);
  EXPECT_NEAR(X(), 3, 1e-4f);
  Step(15);
  EXPECT_THAT(notes, ElementsAre("first", "scaled", "last", "done"));

  // Jumps to the end at once, yet both parts must still leave their final values.
  Tweens::NewSequence(object).Append(Slide(9, 1)).Append(Tweens::LocalMoveY(object, 5, 1)).Complete();
  EXPECT_EQ(object->Position(), Vec2(9, 5));
}

TEST_F(TweenTest, ALoopingSequenceReplaysFromItsFirstValues) {
  // At 1.25 seconds the second round is a quarter second old. Restarted, it is halfway from 0 to
  // 2, at 1. As a yoyo it runs back from 6 and is halfway to 2, at 4.
  for (const auto& [type, x] : {std::pair(LoopType::Restart, 1), std::pair(LoopType::Yoyo, 4)}) {
    object->SetPosition({0, 0});
    notes.clear();
    const Tween tween = Tweens::NewSequence(object)
                            .AppendCallback(Note("tick"))
                            .Append(Slide(2, 0.5f))
                            .Append(Slide(6, 0.5f))
                            .SetLoops(3, type);
    Step(75);
    EXPECT_NEAR(X(), x, 1e-3f);
    Step(105);
    // The third round runs forwards in both modes and so ends at 6.
    EXPECT_EQ(X(), 6);
    EXPECT_FALSE(tween.IsActive());
    if (type == LoopType::Restart) {
      EXPECT_EQ(notes.size(), 3u);
    }
  }
}

TEST_F(TweenTest, KillingByTargetSparesASequenceThatContainsItsTweens) {
  Tweens::NewSequence(SceneObject::Create("Director")).Append(Slide(5, 0.5f));
  Tweens::Scale(object, 2, 0.5f);
  // The sequence belongs to the director, so its slide goes on although it moves this object. The
  // scaling dies before its first update.
  Tweens::Kill(object);
  RunFor(1);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(object->LocalScale(), Vec2{1});
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
  const Sequence sequence = Tweens::NewSequence(object);
  // Both callbacks fall into the same frame, so the kill must stop the sequence in the middle of
  // its own update.
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note("next")).OnComplete(Note("done"));
  Step(2);
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, RotatesTheShortWayOrFromTheNormalisedAngle) {
  object->SetLocalRotation(1090);
  // The start of 1090 is first brought down to 10. Half of the way to 730 is then 370, a full turn
  // and more.
  Tweens::Rotate(object, 730, 1, Tweens::RotateMode::Beyond360).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(object->LocalRotation(), 370, 0.01f);
  Step(30);
  // From 10 the short way to 330 is 40 degrees backwards, so halfway is -10, read as 350.
  Tweens::Rotate(object, 330, 1).SetEase(Ease::Linear);
  Step(30);
  EXPECT_NEAR(object->LocalRotation(), 350, 0.01f);
}

TEST_F(TweenTest, JumpPathAndShakeEndWhereTheyShould) {
  Tweens::LocalJump(object, {4, 0}, 1, 1, 0.4f);
  Step(12);
  // Halfway through the single jump the object is at its full height of 1.
  EXPECT_LT(Distance(object->Position(), {2, 1}), 1e-3f);
  Step(12);

  Tweens::Path(object, {{4, 0}, {7, 4}, {10, 0}}, 1).SetEase(Ease::Linear);
  Step(30);
  // Both slanting parts are 5 long, so half the time ends at the middle point.
  EXPECT_LT(Distance(object->Position(), {7, 4}), 1e-3f);
  Step(30);
  EXPECT_EQ(object->Position(), Vec2(10, 0));

  Tweens::Shake(object, 1, {5, 5});
  Step(6);
  EXPECT_NEAR(Distance(object->Position(), {10, 0}), 5, 1e-3f);
  Step(54);
  // Shaking must leave no remainder, so this compares exactly.
  EXPECT_EQ(object->Position(), Vec2(10, 0));
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndSparesTheOthers) {
  Tweens::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
  Slide(3, 0.1f);
  RunFor(0.5);
  // Thirty frames bring one fault, so the tween is dropped after its first failure.
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_EQ(X(), 3);
}

// Takes its arguments by value, since a coroutine keeps those in its own frame, while references
// to the caller's temporaries would be dead when it resumes.
Routine AwaitThen(Tween tween, Action<> then) {
  co_await tween;
  then();
}

TEST_F(TweenTest, ARoutineCanWaitForIt) {
  Scheduler::Run(AwaitThen(Slide(1, 0.5f).OnComplete(Note("done")), Note("resumed")));
  RunFor(1);
  // The tween's own callback comes before the routine goes on.
  EXPECT_THAT(notes, ElementsAre("done", "resumed"));
}

}  // namespace
}  // namespace Engine
