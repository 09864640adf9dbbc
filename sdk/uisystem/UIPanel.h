#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "sdk/core/Kivra.h"

namespace Kivra::inline UI {

// The value is the child index of the layer's canvas under the main canvas.
enum class UIPanelType { Menu, Popup, Overlay };

// The layers' sorting orders.
enum class UICanvasLayer { Menu = 0, Popup = 10, Overlay = 100 };

// A screen that the `UISystem` shows and hides as a unit. Its template is inactive, so that the show callback can set
// it up before it is created and enabled.
class UIPanel : public Component {
 public:
  using Callback = Action<Ref<UIPanel>>;

  virtual void Show();
  virtual void Hide();
  void ResetDefault(Callback onShow, Callback onHide);

  std::string ID;  // The same for all panels of a kind; left empty, it is the class's name.
  UIPanelType PanelType = UIPanelType::Menu;

 protected:
  UIPanel() = default;

 private:
  Callback _onShow;
  Callback _onHide;
};

// A panel whose first instance can be reached, or waited for, from anywhere.
template <class T>
class UIPanelSingleton : public UIPanel {
 public:
  // While there is no instance the callback waits for one, in place of any that waited before.
  static Ref<T> Instance(Action<Ref<T>> onHasInstance = nullptr) {
    const Ref<T> instance = Stored()._instance;
    if (!instance) {
      Stored()._onHasInstance = std::move(onHasInstance);
      return nullptr;
    }
    onHasInstance(instance);
    return instance;
  }
  static bool IsInstanceValid() { return static_cast<bool>(Stored()._instance); }

 protected:
  void OnCreate() override {
    if (!IsInstanceValid()) {
      Stored()._instance = static_cast<T*>(this);
      Stored()._onHasInstance(Stored()._instance);
    }
    UIPanel::OnCreate();
  }

 private:
  struct Slot {
    Ref<T> _instance;
    Action<Ref<T>> _onHasInstance;
  };
  static Slot& Stored() { return PerRun<Slot>(); }
};

}  // namespace Kivra::inline UI
