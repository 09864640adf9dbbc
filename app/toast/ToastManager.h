#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/scene/Template.h"
#include "sdk/core/SingletonComponent.h"

namespace Kivra::inline ToastNotification {

class ToastDisplayItemController;

namespace ToastEvent {
inline constexpr std::string_view ShowToast = "Toast";  // With a `ToastMessage`, a `ToastItemType` and a `ToastMode`.
}

enum class ToastItemType { Info, Success, Warning, Error };
enum class ToastMode { Normal, Queue };  // At once, or after the other queued ones of its kind.

using ToastMessage = std::vector<std::string>;  // Only the first text is shown.

// Shows short messages over the game: `ToastManager::I()->Show({"Base locked!"}, ToastItemType::Success)`.
class ToastManager : public SingletonComponent<ToastManager> {
 public:
  using ToastItemType = ToastNotification::ToastItemType;
  using ToastMode = ToastNotification::ToastMode;

  struct ToastSettingInfo {
    std::string name = "Info";
    ToastItemType itemType = ToastItemType::Info;
    Template toastDisplayItemTemplate;
    std::vector<Ref<ToastDisplayItemController>> listToastDisplayItem;
    std::deque<ToastMessage> toastQueue;
    bool isProcessingQueue = false;
  };

  void Show(const ToastMessage& mess, ToastItemType itemType = ToastItemType::Info, ToastMode mode = ToastMode::Normal);
  void TestShowToast() { Show(messTextTest, itemTypeTest, modeTest); }
  ToastSettingInfo* GetToastSettingInfo(ToastItemType itemType);

  void ClearQueue(ToastItemType itemType);
  void ClearAllQueue();
  void DisableToast(ToastItemType itemType);  // What is queued waits for the kind's next queued toast.
  void DisableAllToast();

  // For the bus. Only the first form is registered.
  void ShowToastEventRegisterListener(const ToastMessage& text, ToastItemType itemType, ToastMode mode);
  void ShowInfoEventRegisterListener(const ToastMessage& text);

  Ref<SceneObject> posSpawnToast;
  std::vector<ToastSettingInfo> listToastSettingInfo;
  ToastMessage messTextTest{"Hello", "World"};
  ToastItemType itemTypeTest = ToastItemType::Info;
  ToastMode modeTest = ToastMode::Normal;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ToastSettingInfo* RequireSetting(ToastItemType itemType, std::string_view operation);
  void ShowInFreeBox(ToastSettingInfo& setting, const ToastMessage& mess, Action<> onComplete);
  void ProcessNextToast(ToastItemType itemType);
};

// A toast manager with its canvas and the four looks.
Ref<ToastManager> MakeToastManager();

}  // namespace Kivra::inline ToastNotification
