/*
 * Builds the table of tutorials, from moving around to the closing message, as plain data for
 * other code to play.
 */
#include "game/gameplay/tutorial/TutorialData.h"

namespace Kettlemoor {

// The joystick is the one element passed in, and it becomes the target of the movement step. That
// step leaves input unblocked so that the player can move, and it starts out as not done.
std::vector<TutorialData> MakeTutorialTable(Ref<SceneObject> joystick) {
  // Fields left out take the defaults of stepData: input blocked, no delay, already done and a
  // next button. The final entry alone carries the flag that completes the whole tutorial.
  return {
      {TutorialStep::MoveTut,
       "Movement Tutorial",
       {{.description = "d"},
        {.description = "Use the joystick to move your character around.",
         .targetUIElement = joystick,
         .arrowOffset = {20, 20},
         .blockInput = false,
         .isStepDone = false,
         .isShowNextButton = false},
        {.description = "Great! Now you know how to move. Let's continue with the shop tutorial.", .delay = 2}}},
      {TutorialStep::OpenShop,
       "Shop Tutorial",
       {{.description = "Tap on the Shop button to open the item shop.", .arrowOffset = {0, -50}, .delay = 1}}},
      {TutorialStep::SelectItem,
       "Item Selection",
       {{.description = "Choose an item you want to buy from the shop.", .arrowOffset = {0, -30}}}},
      {TutorialStep::BuyItem,
       "Buying Items",
       {{.description = "Tap the Buy button to purchase the selected item.", .arrowOffset = {0, -40}}}},
      {TutorialStep::SellItem,
       "Selling Items",
       {{.description = "You can also sell items when you collect mogwicks. Look for the sell interaction!",
         .arrowOffset = {0, -40}}}},
      {.step = TutorialStep::Complete,
       .title = "Tutorial Complete!",
       .stepDataList = {{.description = "Great job! You now know how to buy and sell items. Have fun playing!",
                         .blockInput = false,
                         .delay = 1}},
       .isCompleteTutorialStep = true},
  };
}

}  // namespace Kettlemoor
