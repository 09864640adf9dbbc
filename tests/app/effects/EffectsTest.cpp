/*
 * Runs the item effects, the spent-amount text and the animated popup frame by frame and checks
 * what they leave behind. The fixture puts a coin counter on a menu canvas, points a manager's
 * Coin icons at it and collects the value each landed icon reports in arrived. Tests start a show
 * directly or through an event, advance time, then read callbacks, pools, positions or alpha. A
 * time scale of 0 separates the UI icons, which keep flying, from the sprites, which wait.
 */
#include "app/effects/AddItemEffectManager.h"
#include "app/popups/PopupAnimatorController.h"
#include "engine/core/Time.h"
#include "sdk/core/EventDispatcher.h"
#include "sdk/uisystem/UISystem.h"
#include "support/EngineTest.h"

namespace Vantorel {
namespace {

using Effects = AddItemEffectManager;
using testing::ElementsAre;
using enum AddItemResourceType;

class EffectsTest : public EngineTest {
 protected:
  EffectsTest() {
    Effects::events().OnEndShowOneItemUI.Add([this](auto, int value, bool) { arrived.push_back(value); });
    Step();
  }

  // Members initialise in this order before the constructor body runs: the counter needs the
  // canvas, and the manager needs the counter as its Coin target.
  Ref<Canvas> canvas = MakeUISystem({})->LayerCanvas(UIPanelType::Menu);
  Ref<SceneObject> counter = Anchor(AddPill(canvas, "0", "coin", {300, 80}), At::TopLeft, {40, -40}).root;
  Ref<Effects> effects = MakeAddItemEffectManager({{Coin, counter}});
  std::vector<int> arrived;
};

TEST_F(EffectsTest, SplitsTheValueOverIconsThatReachTheCounterInRealTime) {
  Time::SetScale(0);
  effects->Test();
  RunFor(1);
  EXPECT_TRUE(arrived.empty());
  // Counts shows, not icons: it is 1 while ten icons are on their way.
  EXPECT_EQ(effects->countShowUI, 1);
  ASSERT_TRUE(RunUntil([&] { return Logged("End All Item UI") > 0; }, 2.2));
  // The sum is 101: each icon carries 101 / 10 = 10 and the last one also takes the remainder of
  // 1.
  EXPECT_THAT(arrived, ElementsAre(10, 10, 10, 10, 10, 10, 10, 10, 10, 11));
  EXPECT_EQ(effects->countShowUI, 0);
  EXPECT_EQ(effects->canvas->sortingOrder, 101);
  EXPECT_LT(Distance(effects->poolItemShowUI.items[0]->Position(), counter->Position()), 0.01);
  EXPECT_TRUE(FindAllInScene<ItemShowBase>().empty());

  arrived.clear();
  // A value of 0 reports no arrival, while 3 is too small for ten icons and becomes three icons
  // worth 1. Both reuse the pool, which stays at ten.
  effects->ShowItemsUI(0, true, {});
  effects->ShowItemsUI(3, true, {.startPosTrans = counter});
  RunFor(3);
  EXPECT_THAT(arrived, ElementsAre(1, 1, 1));
  EXPECT_EQ(effects->poolItemShowUI.items.size(), 10);
}

TEST_F(EffectsTest, WhatCannotBeDrawnStillCallsBack) {
  // The damage adds up: the pools emptied by the second case are still empty when the third clears
  // the curves.
  const std::pair<AddItemResourceType, Action<>> cases[] = {
      {None, nullptr},
      {Coin, [&] { effects->poolItemRewardUI = effects->poolItemShowSprite = {}; }},
      {Coin, [&] { effects->animationCurveUI.clear(); }},
  };
  for (const auto& [type, damage] : cases) {
    damage();
    int ones = 0, alls = 0;
    Effects::Flight flight{.itemType = type, .amount = 2, .callbackOne = [&] { ++ones; }, .callback = [&] { ++alls; }};
    effects->ShowItemsUI(5, true, flight);
    flight.startPosTrans = flight.endPosTrans = counter;
    effects->ShowItemsUI(5, true, flight);
    effects->ShowItemsSprite(flight);
    effects->ShowSpendItemUI(type, "5", true, 0, 0);
    RunFor(3);
    // Three calls take the flight, with and without end points. Each owes amount = 2 single
    // callbacks and one final callback, so 3 * 2 = 6 and 3. The count must also return to 0.
    EXPECT_THAT((std::vector{ones, alls, effects->countShowUI}), ElementsAre(6, 3, 0));
  }
}

TEST_F(EffectsTest, SpritesFlyInGameTimeUntilStopped) {
  int landed = 0;
  const Effects::Flight flight{.amount = 2,
                               .startPosTrans = SceneObject::Create("From"),
                               .endPosTrans = SceneObject::Create("To", nullptr, {5, 0}),
                               .callbackOne = [&] { ++landed; }};
  effects->ShowItemsSprite(flight);
  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(landed, 0);
  Time::SetScale(1);
  RunFor(2);
  effects->ShowItemsSprite(flight);
  effects->StopAll();
  RunFor(2);
  // Two sprites landed from the first flight. The second was stopped before landing, so its
  // callbacks must not raise the count to 4.
  EXPECT_EQ(landed, 2);
}

TEST_F(EffectsTest, LevelPathsSagWhicheverWayTheyGo) {
  for (const float x : {-1000.0f, 1000.0f}) {
    // The y must lie between -5.5 and -2.5 for both directions, so the bend may not flip with the
    // sign of x.
    EXPECT_NEAR(Effects::CalculateBeautifulCurvePath({0, 0}, {x, 0})[1].y, -4, 1.5);
  }
}

TEST_F(EffectsTest, ASpentAmountSlidesOutAndFades) {
  const auto text = effects->listShowItemSpendEffectInfo[0].itemSpendShowUIControl;
  EventDispatcher::Instance()->Dispatch(AddItemEffectEvent::ShowSpendItemUI, Coin, "-25", true);
  RunFor(1.4);
  EXPECT_EQ(text->valueTxt->GetColor(), Colors::Red);
  EXPECT_EQ(text->childRect->AnchoredPosition(), Vec2(0, -100));
  EXPECT_EQ(text->canvasGroup->Alpha(), 1);
  RunFor(0.7);
  EXPECT_EQ(text->canvasGroup->Alpha(), 0);
}

TEST_F(EffectsTest, AnAnimatedPopupBlocksClicksWhileItMovesAndReopensFromTheStart) {
  const PopupParts frame = PopupFrame("Popup", "Title");
  frame.root->SetParent(canvas->GetObject(), false);
  const auto popup = AddPopupAnimator(frame);
  std::string hooks;
  popup->SetEventStartAnimOpenPopup([&] { hooks += "("; });
  popup->SetEventEndAnimOpenPopup([&] { hooks += "o"; });
  popup->SetEventStartAnimClosePopup([&] { hooks += "c"; });
  popup->SetEventEndAnimClosePopup([&] { hooks += ")"; });
  for (int showing = 0; showing < 2; ++showing) {
    frame.root->SetActive(false);
    frame.root->SetActive(true);
    popup->OpenAnimator(false);
    Step();
    // One frame after opening, alpha must be near its start again, also on the second showing,
    // which follows a finished opening.
    EXPECT_LT(frame.group->Alpha(), 0.2);
    EXPECT_TRUE(popup->blockClickObj->IsActiveSelf());
    RunFor(0.5);
    EXPECT_FALSE(popup->blockClickObj->IsActiveSelf());
  }

  popup->Shake(0.3f, {30, 0});
  Step(4);
  EXPECT_NE(popup->mainContentRect->AnchoredPosition(), Vec2(0));
  // Closing interrupts the 0.3 second shake, so the content must still come back to its resting
  // position.
  popup->CloseAnimator(false);
  RunFor(0.5);
  EXPECT_EQ(popup->mainContentRect->AnchoredPosition(), Vec2(0));
  // Two openings give "(o" each and the single closing gives "c)"; the shake adds nothing.
  EXPECT_EQ(hooks, "(o(oc)");
}

}  // namespace
}  // namespace Vantorel
