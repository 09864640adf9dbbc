/*
 * Plays the tutorials through their popups and checks when they begin, what they lock, and what
 * they leave behind. A tutorial is a row of steps; the popup's buttons, the player's movement or a
 * time limit lead from one to the next. Restart followed by StartGame shows whether the completed
 * flag was stored and not just held in memory.
 */
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/gameplay/tutorial/TutorialHighlight.h"
#include "game/gameplay/tutorial/TutorialIntegration.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/gameplay/tutorial/TutorialPopup.h"
#include "game/support/GameTest.h"

namespace Kettlemoor {
namespace {

// Starts a full game for each test and offers short ways to ask what the tutorial currently allows
// and shows.
class TutorialTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  static Ref<TutorialManager> Tutorial() { return TutorialManager::I(); }
  static bool CanMove() { return Me()->UseVirtualJoystick(); }
  static bool IsHighlightShown() { return FindObject("HighlightFrame") || FindObject("HighlightArrow"); }

  // Closes the opening popup and waits for the joystick's text, which leaves the tutorial at step
  // index 1. The caller decides whether it must be reset first.
  void ReachTheStickStep() {
    Tutorial()->StartMovementTutorial();
    tester.Tap("Got It!");
    tester.WaitForText("Use the joystick");
  }
};

TEST_F(TutorialTest, StaysDormantUntilItIsReset) {
  Tutorial()->StartTutorial();
  Tutorial()->StartWelcomeTutorial();
  EXPECT_FALSE(Tutorial()->IsTutorialActive());
  // One message from two calls: only the welcome tutorial asks for a step that doesn't exist.
  EXPECT_EQ(Logged("Tutorial step Welcome not found!"), 1);

  Tutorial()->ResetTutorial();
  Tutorial()->StartTutorial();
  tester.WaitForText("Movement Tutorial");
  // The player is held in place while the opening popup waits for an answer.
  EXPECT_FALSE(CanMove());
}

TEST_F(TutorialTest, TheStickWorksInItsStepAndLosesTheHighlightAfterwards) {
  Tutorial()->ResetTutorial();
  ReachTheStickStep();
  EXPECT_TRUE(IsHighlightShown());

  const Ref<PlayerController> player = Me();
  const Vec2 start = player->Position();
  tester.Steer({0, -1}, 0.3);
  EXPECT_GT(Distance(player->Position(), start), 0.3f);
  // Moving the stick is what completes the step, and the highlight must be gone at once, before
  // the next text appears.
  EXPECT_EQ(Tutorial()->GetCurrentStepIndex(), 2);
  EXPECT_FALSE(IsHighlightShown());

  tester.WaitForText("Great! Now you know how to move.");
  tester.Tap("Got It!");
  RunFor(0.5);
  EXPECT_FALSE(Tutorial()->IsTutorialActive());
  // Finishing the movement part ends the tutorial without marking the whole of it as completed.
  EXPECT_FALSE(Tutorial()->IsTutorialCompleted());
  EXPECT_FALSE(FindInScene<TutorialHighlight>(true));
  EXPECT_TRUE(CanMove());
}

TEST_F(TutorialTest, AHighlightFindsAPlainObjectByItsPositionAndFadesAway) {
  const Ref<SceneObject> canvas = Tutorial()->tutorialCanvas->GetObject();
  const auto highlight = Tutorial()->highlightTemplate.Instantiate(canvas)->Get<TutorialHighlight>();
  const Ref<SceneObject> frame = highlight->highlightImage->GetObject(), arrow = highlight->arrowImage->GetObject();
  // The arrow stands at target plus offset plus this distance: (200, 300) + (100, 0) + (0, 100) =
  // (300, 400). The frame ignores both and sits on the target.
  highlight->arrowDistance = {0, 100};
  highlight->SetTarget(SceneObject::Create("Spot", nullptr, {200, 300}), {100, 0});
  Step();
  EXPECT_LT(Distance(frame->Position(), {200, 300}), 0.1f);
  EXPECT_LT(Distance(arrow->Position(), {300, 400}), 2);
  // The arrow's x axis points from (300, 400) back to the target, along (-1, -1).
  EXPECT_LT(Distance(Normalized(arrow->LocalToWorld().x), Normalized({-1, -1})), 0.01f);

  bool hidden = false;
  highlight->Hide([&] { hidden = true; });
  // Hide reports only when the fade is over, so the alpha must already be 0 here.
  ASSERT_TRUE(RunUntil([&] { return hidden; }));
  EXPECT_EQ(highlight->arrowImage->Alpha(), 0);
  EXPECT_EQ(frame->Parent(), canvas);
}

TEST_F(TutorialTest, ASecondPressOfNextSkipsNoStep) {
  Tutorial()->StartMovementTutorial();
  RunFor(0.5);
  FindInScene<TutorialPopup>()->OnNextButtonClick();
  // No frame passes between the two presses, so the popup is still there for the second one. The
  // index must end at 1, not 2.
  FindInScene<TutorialPopup>()->OnNextButtonClick();
  RunFor(1);
  EXPECT_EQ(Tutorial()->GetCurrentStepIndex(), 1);
}

TEST_F(TutorialTest, ASkipDuringAStepsDelayShowsNothingLater) {
  ReachTheStickStep();
  RunFor(3.1);
  ASSERT_EQ(Tutorial()->GetCurrentStepIndex(), 2);  // The stick's step has ended by itself.
  // The next step has begun, but its popup is still waiting out a delay. Skipping must cancel that
  // too, or it would open within the next 3 seconds.
  Tutorial()->SkipTutorial();
  RunFor(3);
  EXPECT_FALSE(FindInScene<TutorialPopup>());
  EXPECT_TRUE(CanMove());
}

TEST_F(TutorialTest, OnlyTheLastTutorialStoresTheFlag) {
  Tutorial()->ResetTutorial();
  ReachTheStickStep();
  tester.Tap("Skip");
  RunFor(0.5);
  EXPECT_FALSE(IsHighlightShown());
  for (const auto step :
       {TutorialStep::OpenShop, TutorialStep::SelectItem, TutorialStep::BuyItem, TutorialStep::SellItem}) {
    // Each of these must be allowed although the movement tutorial was skipped and not finished.
    ASSERT_TRUE(Tutorial()->CanStartTutorial(step));
    Tutorial()->StartTutorial(step);
    tester.Tap("Next");
    RunFor(0.5);
  }
  Restart();
  StartGame();
  // Checked after a restart, so that a flag wrongly stored by one of the tutorials above would be
  // found.
  EXPECT_FALSE(Tutorial()->IsTutorialCompleted());

  Tutorial()->StartTutorial(TutorialStep::Complete);
  tester.WaitForText("Great job!");
  // The closing step can only be finished, and doing so is what stores the flag.
  EXPECT_FALSE(tester.CanTap("Skip"));
  tester.Tap("Finish");
  RunFor(0.5);
  Restart();
  StartGame();
  EXPECT_TRUE(Tutorial()->IsTutorialCompleted());
}

using TutorialIntegrationTest = EngineTest;

TEST_F(TutorialIntegrationTest, TutorialRequestsNeedAManager) {
  // No game is started here, so there is no manager, and the request must end in a message instead
  // of a crash.
  Spawn<TutorialIntegration>()->SkipTutorial();
  EXPECT_EQ(Logged("TutorialManager not found!"), 1);
}

}  // namespace
}  // namespace Kettlemoor
