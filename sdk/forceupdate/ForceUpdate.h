#pragma once

#include "sdk/core/PromptPause.h"
#include "sdk/core/SingletonComponent.h"

namespace Engine {
class Button;
}

namespace Kivra::Extensions {

class ForceUpdatePopup;

// Asks for an update, once a run, when the remote `StoreConfig` does not list the running version.
class ForceUpdate : public SingletonComponent<ForceUpdate> {
 public:
  enum class UpdateMode { None, Soft, Hard };  // Only the soft prompt can be closed.

  static Ref<ForceUpdate> Instance();
  static Ref<ForceUpdate> I() { return Instance(); }

  static void Initialize();  // For the program's start-up: the check follows the remote fetch.
  static void CheckUpdatedApp();
  static bool IsNewVersionAvailable();

  static void ShowPopup(UpdateMode mode);  // Stops game time, if there is a popup to show.
  static void ClosePopup();                // Lets it run again.

  Ref<ForceUpdatePopup> forceUpdatePopup;

 protected:
  void OnCreate() override;

 private:
  PromptPause pause_;
};

class ForceUpdatePopup : public Component {
 public:
  void Show(ForceUpdate::UpdateMode mode);
  void OnClickUpdate();
  void OnClickClose();

  Ref<Button> btnUpdate;
  Ref<Button> btnClose;

 protected:
  void OnStart() override;

 private:
  bool _isSoftUpdate = false;
};

Ref<ForceUpdate> MakeForceUpdate();

}  // namespace Kivra::Extensions
