/*
 * Gives controls plain methods to call for the tutorial. Shop actions go out as events through
 * Trigger, with this component as the sender, and need no manager. Starting, skipping and
 * resetting go straight to the manager singleton instead; when there is none, those calls log a
 * warning and do nothing else.
 */
#include "game/gameplay/tutorial/TutorialIntegration.h"

#include "app/gameplay/GameEvent.h"
#include "engine/platform/Log.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "sdk/core/ComponentEventExtensions.h"

namespace Kettlemoor::GamePlay {
namespace {

// Asking for the singleton would make one.
Ref<TutorialManager> ExistingManager() {
  if (TutorialManager::IsInstanceValid()) return TutorialManager::I();
  Log::Warning("TutorialManager not found!");
  return nullptr;
}

}  // namespace

void TutorialIntegration::OnStart() {
  if (enableTutorialEvents && debugTutorialEvents) Log::Info("Tutorial event integration setup complete");
}

void TutorialIntegration::TriggerShopOpened() { Trigger(GameEvent::SHOP_OPENED, "Shop Opened"); }

void TutorialIntegration::TriggerShopItemSelected() { Trigger(GameEvent::SHOP_ITEM_SELECTED, "Shop Item Selected"); }

void TutorialIntegration::TriggerItemPurchased() { Trigger(GameEvent::ITEM_PURCHASED, "Item Purchased"); }

// The event goes out whatever debugTutorialEvents says. That flag adds only the log line, and
// description is used nowhere but there.
void TutorialIntegration::Trigger(std::string_view event, std::string_view description) {
  DispatchEvent(this, event);
  if (debugTutorialEvents) Log::Info("Tutorial Event: {}", description);
}

void TutorialIntegration::StartTutorial() {
  if (const auto manager = ExistingManager()) manager->StartTutorial();
}

void TutorialIntegration::SkipTutorial() {
  if (const auto manager = ExistingManager()) manager->SkipTutorial();
}

void TutorialIntegration::ResetTutorial() {
  if (const auto manager = ExistingManager()) manager->ResetTutorial();
}

}  // namespace Kettlemoor::GamePlay
