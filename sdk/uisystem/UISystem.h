#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/SingletonComponent.h"
#include "sdk/uisystem/UISO.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Kivra::inline UI {

class CanvasFollowDevice;

// Makes panels from a table on first demand, puts each on its layer's canvas, and keeps the hidden ones for reuse.
//
//   UISystem::I()->ShowPanel<NoticePopup>([](Ref<NoticePopup> popup) { popup->SetMessage("Hello"); });
class UISystem : public SingletonComponent<UISystem> {
 public:
  // None when the table lacks the kind or its one instance is showing. `onHide` runs each time the panel is hidden.
  template <class T>
  Ref<T> ShowPanel(Action<Ref<T>> onShow = nullptr, Action<Ref<T>> onHide = nullptr) {
    return Show(KindOf<T>(), false, ForAnyPanel(onShow), ForAnyPanel(onHide)).template As<T>();
  }
  // Makes a further instance when all are showing.
  template <class T>
  Ref<T> ShowPanelAdditive(Action<Ref<T>> onShow = nullptr, Action<Ref<T>> onHide = nullptr) {
    return Show(KindOf<T>(), true, ForAnyPanel(onShow), ForAnyPanel(onHide)).template As<T>();
  }

  // These also call `Hide`, and with it the hide callback, on panels that are hidden already.
  template <class T>
  void HidePanel() {
    for (const Ref<UIPanel>& panel : GetDisplayedPanels<T>()) {
      if (panel) panel->Hide();
    }
  }
  void HideAllPanels();
  void DestroyAllPanels() { HideAllPanels(); }  // Panels are kept for as long as their canvas.

  template <class T>
  bool IsShowing() const {
    return std::ranges::any_of(GetDisplayedPanels<T>(), IsShown);
  }
  bool IsAnyPanelShowing(UIPanelType canvasType) const;

  // Look-ups among the instances made so far, shown or not.
  template <class T>
  std::string GetPanelId() const {
    return IdOf(KindOf<T>());
  }
  template <class T>
  std::vector<Ref<UIPanel>> GetDisplayedPanels() const {
    return PanelsWithId(GetPanelId<T>());
  }
  template <class T>
  Ref<T> GetPanel() const {
    const std::vector<Ref<UIPanel>> panels = GetDisplayedPanels<T>();
    return panels.empty() ? nullptr : panels.front().As<T>();
  }

  Ref<Canvas> mainCanvas() const { return _mainCanvas; }
  Ref<Canvas> LayerCanvas(UIPanelType type) const;
  Ref<CanvasFollowDevice> canvasFollowDevice() const { return _canvasFollowDevice; }
  Ref<Camera> uiCamera() const { return _uiCamera; }

  void SetGameCamera(Ref<Camera> camera);
  // Real seconds that the UI camera stays off after a change; negative for the rest of the frame.
  float TimeWaitActiveCamera() const { return _timeWaitActiveCamera; }
  void SetTimeWaitActiveCamera(float seconds) { _timeWaitActiveCamera = seconds; }
  void RemoveWaitTimeActiveCamera();

  // For a game's own use: the system raises neither.
  Event<Vec2> OnResolutionChanged;
  Event<int> OnDisplayChanged;

  UISO _uiSO;
  Ref<Canvas> _mainCanvas;  // Its children are the layers' canvases.
  Ref<CanvasFollowDevice> _canvasFollowDevice;
  Ref<Camera> _uiCamera;

 protected:
  void OnCreate() override;

 private:
  friend class UIPanel;
  using PanelQueue = std::deque<Ref<UIPanel>>;

  // A panel class, as a value.
  struct Kind {
    const std::type_info& type;
    bool (*includes)(const Ref<UIPanel>& panel);
  };
  template <class T>
  static Kind KindOf() {
    return {typeid(T), [](const Ref<UIPanel>& panel) { return static_cast<bool>(panel.As<T>()); }};
  }
  template <class T>
  static UIPanel::Callback ForAnyPanel(Action<Ref<T>> callback) {
    return [callback](Ref<UIPanel> panel) { callback(panel.As<T>()); };
  }
  static bool IsShown(const Ref<UIPanel>& panel) { return panel && panel->GetObject()->IsActiveSelf(); }

  Ref<UIPanel> Show(Kind kind, bool canMultiple, UIPanel::Callback onShow, UIPanel::Callback onHide);
  void HidePanel(Ref<UIPanel> panel);
  std::string IdOf(Kind kind) const;
  std::vector<Ref<UIPanel>> PanelsWithId(const std::string& id) const;
  PanelQueue* GetHiddenPanels(Kind kind, bool canMultiple);
  void CreatePanel(Kind kind, const std::string& id);

  void SetUpCanvases();
  void RestartCameraWait();
  Routine WaitForCamera(float seconds);
  void SwitchCamera(bool on);

  std::vector<Ref<UIPanel>> _loadPanels;
  std::map<std::string, PanelQueue> _hiddenPanels;
  std::map<UIPanelType, Ref<Canvas>> _canvases;
  float _timeWaitActiveCamera = 0;
  RoutineHandle cameraWait_;
};

// A panel system with its three layers, its camera and the fitting to the screen.
Ref<UISystem> MakeUISystem(UISO panels);

}  // namespace Kivra::inline UI
