#pragma once

#include "game/support/WorldTest.h"
#include "sdk/uisystem/UISystem.h"
#include "services/remote/RemoteValueService.h"

namespace Kettlemoor {

// The running game without interstitials, with the means to open and close a popup.
class ShopTest : public WorldTest {
 protected:
  void SetUp() override {
    Services::RemoteValueService::Current().scriptedValues["InterstitialConfigSDK"] = R"({"CanShow":false})";
    WorldTest::SetUp();
  }

  template <class T>
  Ref<T> Open() {
    const Ref<T> popup = UISystem::I()->ShowPanel<T>();
    RunFor(0.4);
    return popup;
  }
  template <class T>
  static bool IsOpen() {
    return UISystem::I()->IsShowing<T>();
  }
  template <class T>
  void Hide() {
    UISystem::I()->HidePanel<T>();
    Step();
  }
};

}  // namespace Kettlemoor
