/*
 * Shows the text and buttons of one tutorial step and animates them in and out. The manager calls
 * Setup for each step, which fills the texts, picks the buttons and starts the entrance. A press
 * plays the exit first, and only its end calls NextStep or SkipTutorial on the manager, so the
 * next step cannot replace the popup in mid-animation. MakeTutorialPopup builds the layout and
 * fills in the fields that the methods use.
 */
#include "game/gameplay/tutorial/TutorialPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Kettlemoor {
namespace {

// The label depends on the tutorial and not on the step, so all steps of one tutorial share it.
const char* NextLabelFor(TutorialStep tutorial) {
  switch (tutorial) {
    case TutorialStep::Complete:
      return "Finish";
    case TutorialStep::MoveTut:
      return "Got It!";
    case TutorialStep::Welcome:
      return "Start Tutorial";
    default:
      return "Next";
  }
}

}  // namespace

void TutorialPopup::OnCreate() {
  Popup::OnCreate();
  if (nextButton) nextButton->onClick.Add(this, &TutorialPopup::OnNextButtonClick);
  if (skipButton) skipButton->onClick.Add(this, &TutorialPopup::OnSkipButtonClick);
  // A group assigned beforehand is kept. If the object has none either, the popup only scales and
  // does not fade.
  if (!canvasGroup) canvasGroup = Get<CanvasGroup>();
}

void TutorialPopup::Setup(const TutorialData& tutorialData, const TutorialData::stepData& stepData,
                          Ref<TutorialManager> manager) {
  tutorialManager = std::move(manager);
  titleText->SetText(tutorialData.title);
  descriptionText->SetText(stepData.description);
  backgroundImage->GetObject()->SetActive(stepData.isStepDone);
  SetupButtons(tutorialData, stepData);
  AnimateIn();
}

void TutorialPopup::SetupButtons(const TutorialData& tutorialData, const TutorialData::stepData& stepData) {
  if (nextButton) nextButton->GetObject()->SetActive(stepData.isShowNextButton);
  if (nextButtonText) nextButtonText->SetText(NextLabelFor(tutorialData.step));
  // The closing tutorial has nothing left to skip.
  if (skipButton) skipButton->GetObject()->SetActive(tutorialData.step != TutorialStep::Complete);
}

void TutorialPopup::AnimateIn() {
  if (canvasGroup) {
    // The start values are set outright before the tweens, because the same popup may still be
    // transparent and scaled to 0 from its last exit.
    canvasGroup->SetAlpha(0);
    Tweens::Fade(canvasGroup, 1, fadeInDuration).SetEase(fadeEase);
  }
  Self().SetLocalScale(0);
  Tweens::Scale(GetObject(), 1.0f, fadeInDuration).SetEase(Ease::OutBack);
}

void TutorialPopup::AnimateOut(Action<> onComplete) {
  // Controls go off before the animation starts, so a second press during the exit fails the
  // AreControlsOn check and cannot advance the tutorial twice.
  SetControlsOn(false);
  const Sequence leave = Tweens::NewSequence(this);
  // Fade and scale share fadeOutDuration, so neither outlasts the other before onComplete runs.
  if (canvasGroup) leave.Join(Tweens::Fade(canvasGroup, 0, fadeOutDuration).SetEase(fadeEase));
  leave.Join(Tweens::Scale(GetObject(), 0.0f, fadeOutDuration).SetEase(Ease::InBack));
  leave.OnComplete(std::move(onComplete));
}

void TutorialPopup::OnNextButtonClick() {
  if (AreControlsOn()) AnimateOut({tutorialManager, &TutorialManager::NextStep});
}

void TutorialPopup::OnSkipButtonClick() {
  if (AreControlsOn()) AnimateOut({tutorialManager, &TutorialManager::SkipTutorial});
}

Ref<SceneObject> MakeTutorialPopup() {
  const PopupParts frame = PopupFrame("TutorialPopup", "", {.closeButton = "", .bottomInset = 0});
  const auto popup = AddPopup<TutorialPopup>(frame);
  popup->titleText = frame.title;

  // The whole popup grows from nothing, so the dimming is far larger than the screen. The panel keeps to the upper
  // part, clear of the character and the stick.
  popup->backgroundImage = Stretch(frame.blocker, All(-10 * Theme::CANVAS_SIZE.y));
  popup->backgroundImage->SetAlpha(0.45f);
  // The anchors span 44 percent of the parent's height, from 0.54 to 0.98, and its full width.
  frame.content->Parent()->Get<RectTransform>()->SetAnchors({0, 0.54f}, {1, 0.98f});

  const auto speech = AddRow(frame.body);
  AddIcon(speech, "creature", 150);
  popup->descriptionText = FillWidth(AddLabel(speech, "", Theme::Body.Left()));

  popup->skipButton = AddButton(frame.footer, "SkipButton", "Skip", Theme::Neutral.Sized(280, 116));
  const ButtonParts next = AddButton(frame.footer, "NextButton", "", Theme::Confirm.Sized(400, 116));
  popup->nextButton = next.button;
  // The label is kept apart from the button because SetupButtons rewrites its text at each
  // showing.
  popup->nextButtonText = next.label;
  return frame.root;
}

}  // namespace Kettlemoor
