/*
 * Shows toasts by kind, on a direct call or on the bus event it listens to while enabled. Each
 * kind has a setting with its boxes, its queue and a flag for whether the queue is running. A
 * normal toast goes straight to a free box; a queued one waits until the toast before it completes
 * and calls ProcessNextToast. Clearing or hiding resets the flag, so that a later queued toast can
 * start the queue again.
 */
#include "app/toast/ToastManager.h"

#include "app/toast/ToastDisplayItemController.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::inline ToastNotification {
namespace {

// A toast already on show stays, and one queued next starts without waiting for it.
void EmptyQueue(ToastManager::ToastSettingInfo& setting) {
  setting.toastQueue.clear();
  setting.isProcessingQueue = false;
}

void HideBoxes(ToastManager::ToastSettingInfo& setting) {
  for (const auto& box : setting.listToastDisplayItem) box->GetObject()->SetActive(false);
  setting.isProcessingQueue = false;  // The toast that would have moved the queue on is gone.
}

}  // namespace

void ToastManager::OnEnable() {
  AddEventListener(this, ToastEvent::ShowToast, &ToastManager::ShowToastEventRegisterListener);
}

void ToastManager::OnDisable() {
  RemoveEventListener(this, ToastEvent::ShowToast, &ToastManager::ShowToastEventRegisterListener);
}

void ToastManager::Show(const ToastMessage& mess, ToastItemType itemType, ToastMode mode) {
  const bool atOnce = mode == ToastMode::Normal;
  ToastSettingInfo* const setting = RequireSetting(itemType, atOnce ? "GetToastDisplayItem by itemType" : "Show");
  if (!setting) return;
  if (atOnce) return ShowInFreeBox(*setting, mess, nullptr);
  setting->toastQueue.push_back(mess);
  if (!setting->isProcessingQueue) ProcessNextToast(itemType);
}

// Gives the first match, or null. The pointer leads into listToastSettingInfo, so it must not be
// kept across changes to that list's size.
ToastManager::ToastSettingInfo* ToastManager::GetToastSettingInfo(ToastItemType itemType) {
  const auto found = std::ranges::find(listToastSettingInfo, itemType, &ToastSettingInfo::itemType);
  return found == listToastSettingInfo.end() ? nullptr : &*found;
}

void ToastManager::ClearQueue(ToastItemType itemType) {
  if (ToastSettingInfo* const setting = RequireSetting(itemType, "ClearQueue")) EmptyQueue(*setting);
}

void ToastManager::ClearAllQueue() { std::ranges::for_each(listToastSettingInfo, EmptyQueue); }

void ToastManager::DisableToast(ToastItemType itemType) {
  if (ToastSettingInfo* const setting = RequireSetting(itemType, "DisableToast")) HideBoxes(*setting);
}

void ToastManager::DisableAllToast() {
  // Emptied as well, so nothing is left waiting, unlike with DisableToast.
  ClearAllQueue();
  std::ranges::for_each(listToastSettingInfo, HideBoxes);
}

void ToastManager::ShowToastEventRegisterListener(const ToastMessage& text, ToastItemType itemType, ToastMode mode) {
  // Show itself has no such check and would put up a box without text.
  if (text.empty()) return KivraLogger::LogInfo("[Kivra] ToastManager: ShowToastEventRegisterListener: text is null");
  Show(text, itemType, mode);
}

void ToastManager::ShowInfoEventRegisterListener(const ToastMessage& text) {
  ShowToastEventRegisterListener(text, ToastItemType::Info, ToastMode::Normal);
}

ToastManager::ToastSettingInfo* ToastManager::RequireSetting(ToastItemType itemType, std::string_view operation) {
  ToastSettingInfo* const setting = GetToastSettingInfo(itemType);
  if (!setting) KivraLogger::LogInfo(fmt::format("[Kivra] ToastManager: {}: settingInfo is null", operation));
  return setting;
}

// Reuses the first inactive box and makes a new one only when there is none, so the list grows
// with the number of toasts shown at once.
void ToastManager::ShowInFreeBox(ToastSettingInfo& setting, const ToastMessage& mess, Action<> onComplete) {
  auto& boxes = setting.listToastDisplayItem;
  const auto free =
      std::ranges::find_if(boxes, [](const auto& box) { return !box->GetObject()->IsActiveInHierarchy(); });
  const Ref<ToastDisplayItemController> box =
      free != boxes.end()
          ? *free
          : boxes.emplace_back(
                setting.toastDisplayItemTemplate.Instantiate(posSpawnToast)->Get<ToastDisplayItemController>());
  box->GetObject()->SetActive(true);
  box->ShowToast(mess, std::move(onComplete));
}

// With A on show and B queued, A's completion calls this, which takes B and keeps the flag set;
// B's completion then finds the queue empty and clears the flag.
void ToastManager::ProcessNextToast(ToastItemType itemType) {
  ToastSettingInfo* const setting = RequireSetting(itemType, "ProcessNextToast");
  if (!setting) return;
  setting->isProcessingQueue = !setting->toastQueue.empty();
  if (!setting->isProcessingQueue) return;
  const ToastMessage next = std::move(setting->toastQueue.front());
  setting->toastQueue.pop_front();
  // Captures the kind and not the pointer, so the setting is looked up afresh when the toast ends.
  ShowInFreeBox(*setting, next, {this, [this, itemType] { ProcessNextToast(itemType); }});
}

}  // namespace Kivra::inline ToastNotification
