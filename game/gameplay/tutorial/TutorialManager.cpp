/*
 * Runs one tutorial as a series of steps, with currentTutorialIndex and currentStepIndex as the
 * cursor into tutorialSteps. Begin sets the cursor; ShowCurrentStep clears the screen and waits
 * out the step's delay; ShowStepScreen then puts up the popup, the highlight and the input block.
 * NextStep, called by the popup, a timer or a shop listener, moves the cursor and either shows the
 * next step or ends in CompleteTutorial. The completed flag is kept both here and in
 * TutorialProgressData, so it has to change through SaveCompleted.
 */
#include "game/gameplay/tutorial/TutorialManager.h"

#include "app/gameplay/GameEvent.h"
#include "engine/platform/Log.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/gameplay/tutorial/TutorialHighlight.h"
#include "game/gameplay/tutorial/TutorialPopup.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor {
namespace {

// The two delayed calls have separate names so that cancelling one leaves the other pending.
constexpr const char* NEXT_STEP_CALL = "NextStep";
constexpr const char* SHOW_STEP_CALL = "ShowStep";
constexpr float AUTO_ADVANCE_SECONDS = 3;

void BlockPlayerInput(bool blocked) {
  const Ref<PlayerController> player = GameController::I()->GetLocalPlayer();
  if (!player) return;
  if (blocked) {
    player->DisableAllInput();
  } else {
    player->EnableAllInput();
  }
}

}  // namespace

void TutorialManager::OnCreate() {
  SingletonComponent::OnCreate();
  tutorialSteps = MakeTutorialTable(Joystick);
  tutorialCompleted = TutorialProgressData::I()->TutorialCompleted();
}

const TutorialData* TutorialManager::Tutorial() const {
  return currentTutorialIndex < std::ssize(tutorialSteps) ? &tutorialSteps[currentTutorialIndex] : nullptr;
}

// The step count is 0 when there is no current tutorial, so Tutorial() is followed only when it is
// not null. With 3 steps, index 2 is the last and index 3 gives null, which is how NextStep
// recognises the end.
const TutorialData::stepData* TutorialManager::Step() const {
  return currentStepIndex < GetTotalStepsInCurrentTutorial() ? &Tutorial()->stepDataList[currentStepIndex] : nullptr;
}

bool TutorialManager::ShouldAutoAdvance() const { return Step() && !Step()->isStepDone; }

TutorialStep TutorialManager::GetCurrentTutorialStep() const {
  return Tutorial() ? Tutorial()->step : TutorialStep::None;
}

int TutorialManager::GetTotalStepsInCurrentTutorial() const {
  return Tutorial() ? static_cast<int>(Tutorial()->stepDataList.size()) : 0;
}

bool TutorialManager::IsTutorialAvailable(TutorialStep step) const {
  return std::ranges::count(tutorialSteps, step, &TutorialData::step) > 0;
}

void TutorialManager::StartTutorial() {
  if (tutorialActive || tutorialCompleted) return;
  Log::Info("Starting Complete Tutorial");
  Begin(0);
}

// Unlike the overload without a step, this one ignores tutorialCompleted, so a single tutorial can
// be played again. A running tutorial still blocks it.
void TutorialManager::StartTutorial(TutorialStep step) {
  if (tutorialActive) return;
  const auto found = std::ranges::find(tutorialSteps, step, &TutorialData::step);
  if (found == tutorialSteps.end()) return Log::Warning("Tutorial step {} not found!", ToText(step));
  Log::Info("Starting Tutorial: {}", ToText(step));
  Begin(static_cast<int>(found - tutorialSteps.begin()));
}

void TutorialManager::Begin(int tutorialIndex) {
  currentTutorialIndex = tutorialIndex;
  currentStepIndex = 0;
  tutorialActive = true;
  ShowCurrentStep();
}

void TutorialManager::ShowCurrentStep() {
  if (!Step()) return;
  currentStep = Tutorial()->step;
  Log::Info("Tutorial {}: step {} of {}", ToText(currentStep), currentStepIndex + 1, GetTotalStepsInCurrentTutorial());
  // Clearing comes before the delay, so the previous step's popup and highlight do not stay up
  // while this step waits.
  ClearScreen();
  if (Step()->delay > 0) {
    CallLater(SHOW_STEP_CALL, Step()->delay, [this] { ShowStepScreen(); });
  } else {
    ShowStepScreen();
  }
}

void TutorialManager::ShowStepScreen() {
  // This may run after a delay, so the step is read again from the cursor.
  if (!Step()) return;
  const TutorialData::stepData& step = *Step();
  // The template only decides whether there is a popup; the panel itself is asked of UISystem by
  // its type.
  if (tutorialPopupTemplate) activeTutorialPopup = UISystem::I()->ShowPanelAdditive<TutorialPopup>();
  if (activeTutorialPopup) activeTutorialPopup->Setup(*Tutorial(), step, this);
  ShowHighlight(step);
  BlockPlayerInput(step.blockInput);
  // A step without a next button moves on by itself after 3 seconds, unless isStepDone is set. In
  // that case it stays until something else calls NextStep.
  if (!step.isShowNextButton && !step.isStepDone) ScheduleNextStep(AUTO_ADVANCE_SECONDS);
}

void TutorialManager::ShowHighlight(const TutorialData::stepData& step) {
  if (!step.targetUIElement || !highlightTemplate) return;
  // One highlight is made at first need and reused by later steps, until CompleteTutorial destroys
  // it.
  if (!activeHighlight) {
    const Ref<SceneObject> parent = tutorialCanvas ? tutorialCanvas->GetObject() : nullptr;
    activeHighlight = highlightTemplate.Instantiate(parent)->Get<TutorialHighlight>();
  }
  activeHighlight->GetObject()->SetActive(true);
  activeHighlight->SetTarget(step.targetUIElement, step.arrowOffset);
}

void TutorialManager::ClearScreen() {
  // A step still waiting for its delay must not appear after the screen has been cleared.
  CancelCall(SHOW_STEP_CALL);
  // The exchange empties the reference first, so clearing again before another popup is shown does
  // not hide the panel twice.
  if (std::exchange(activeTutorialPopup, nullptr)) UISystem::I()->HidePanel<TutorialPopup>();
  ForceHideHighlight();
}

void TutorialManager::ForceHideHighlight() {
  if (activeHighlight) activeHighlight->Withdraw();
}

void TutorialManager::ScheduleNextStep(float seconds) {
  CallLater(NEXT_STEP_CALL, seconds, [this] { NextStep(); });
}

// The step's delay is used a second time here, as the wait before moving on: a delay of 1.5 holds
// the step back for 1.5 seconds and then keeps it up for 1.5 more once it is done.
void TutorialManager::CompleteCurrentStep() {
  if (tutorialActive && ShouldAutoAdvance()) ScheduleNextStep(Step()->delay);
}

void TutorialManager::NextStep() {
  if (!tutorialActive) return;
  // Without this, pressing the button 2 seconds into a 3 second wait would let the old timer skip
  // the following step a second later.
  CancelCall(NEXT_STEP_CALL);
  ++currentStepIndex;
  if (Step()) {
    ShowCurrentStep();
  } else {
    CompleteTutorial();
  }
}

// Reached both from NextStep after the last step and from SkipTutorial at any moment, so it has to
// undo whatever state a step may have left: pending calls, popup, highlight and blocked input.
void TutorialManager::CompleteTutorial() {
  CancelCall(NEXT_STEP_CALL);
  Log::Info(Tutorial() ? "Tutorial Completed: " + ToText(Tutorial()->step) : "All Tutorials Completed!");
  // Finishing or skipping is recorded for good only in a tutorial marked isCompleteTutorialStep,
  // or when the cursor is outside the table.
  if (!Tutorial() || Tutorial()->isCompleteTutorialStep) SaveCompleted(true);
  tutorialActive = false;
  // The cursor stays where it was, so GetCurrentTutorialStep goes on naming the finished tutorial
  // while CurrentStep says Complete.
  currentStep = TutorialStep::Complete;

  ClearScreen();
  // ClearScreen only withdraws the highlight. Dropping the reference here makes the next tutorial
  // create a new one.
  if (activeHighlight) Destroy(std::exchange(activeHighlight, nullptr)->GetObject());
  BlockPlayerInput(false);
}

// Clears only the completed flag. A running tutorial carries on, and none is started.
void TutorialManager::ResetTutorial() { SaveCompleted(false); }

void TutorialManager::SaveCompleted(bool completed) {
  tutorialCompleted = completed;
  TutorialProgressData::I()->SetTutorialCompleted(completed);
}

void TutorialManager::OnShopOpened() {
  RemoveEventListener(this, GameEvent::SHOP_OPENED, &TutorialManager::OnShopOpened);
  NextStep();
}

void TutorialManager::OnShopItemSelected() {
  RemoveEventListener(this, GameEvent::SHOP_ITEM_SELECTED, &TutorialManager::OnShopItemSelected);
  NextStep();
}

void TutorialManager::OnItemPurchased() {
  RemoveEventListener(this, GameEvent::ITEM_PURCHASED, &TutorialManager::OnItemPurchased);
  NextStep();
}

// Drops all three listeners without moving the tutorial on, unlike the handlers above.
void TutorialManager::RemoveShopListeners() {
  RemoveEventListener(this, GameEvent::SHOP_OPENED, &TutorialManager::OnShopOpened);
  RemoveEventListener(this, GameEvent::SHOP_ITEM_SELECTED, &TutorialManager::OnShopItemSelected);
  RemoveEventListener(this, GameEvent::ITEM_PURCHASED, &TutorialManager::OnItemPurchased);
}

Ref<TutorialManager> MakeTutorialManager(Ref<Canvas> canvas, Ref<SceneObject> joystick) {
  const auto manager = SceneObject::Create("TutorialManager")->Add<TutorialManager>();
  manager->tutorialPopupTemplate = MakeTutorialPopup;
  manager->highlightTemplate = MakeTutorialHighlight;
  manager->tutorialCanvas = std::move(canvas);
  manager->Joystick = std::move(joystick);
  return manager;
}

}  // namespace Kettlemoor
