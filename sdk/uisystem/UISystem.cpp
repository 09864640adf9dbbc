/*
 * Lends out panels and takes them back. Each one made stays in `_loadPanels`, while the hidden
 * ones also wait in a queue under their ID. Showing takes the front of the queue, filling it from
 * the table first if need be, and `UIPanel::Hide` leads back to `HidePanel`, which queues the
 * panel again. Apart from that, the system sets up the layers' canvases and can keep the UI camera
 * off for a while after a change.
 */
#include "sdk/uisystem/UISystem.h"

#include "sdk/core/KivraLogger.h"
#include "sdk/uisystem/CanvasFollowDevice.h"
#include "widgets/Displays.h"

namespace Kivra::inline UI {
namespace {

// The panel as the entry's template authors it; none without a template.
Ref<UIPanel> AuthoredPanel(const UISOEntry& entry) {
  return entry.Panel ? entry.Panel.Prototype()->Get<UIPanel>() : nullptr;
}

void PutOnUILayer(Canvas& canvas) {
  canvas.sortingLayer = SortingLayer::UI;
  canvas.GetObject()->SetLayer(Layers::Named("UI"));
}

void AddLayerCanvas(Ref<Canvas> mainCanvas, std::string name, UICanvasLayer order) {
  AddLayer(mainCanvas, std::move(name))->Add<Canvas>()->sortingOrder = static_cast<int>(order);
}

}  // namespace

void UISystem::OnCreate() {
  SingletonComponent::OnCreate();
  // A component that is not the instance must neither touch the canvases nor start a camera wait.
  if (!IsInstance()) return;
  if (_mainCanvas) SetUpCanvases();
  RestartCameraWait();
}

void UISystem::SetUpCanvases() {
  PutOnUILayer(*_mainCanvas);
  for (const Ref<SceneObject>& child : _mainCanvas->GetObject()->Children()) {
    const Ref<Canvas> canvas = child->Get<Canvas>();
    if (!canvas) continue;
    canvas->GetRect()->SetPivot(At::Centre);
    Stretch(child)->SetLocalScale(1);
    canvas->mode = Canvas::Mode::Camera;
    canvas->camera = _uiCamera;
    canvas->overrideSorting = true;
    PutOnUILayer(*canvas);
    // The child's position is the layer's key: 0 is Menu, 1 is Popup, 2 is Overlay. A child
    // without a canvas is skipped but still takes up a position.
    _canvases[static_cast<UIPanelType>(child->SiblingIndex())] = canvas;
  }
}

Ref<Canvas> UISystem::LayerCanvas(UIPanelType type) const {
  const auto found = _canvases.find(type);
  return found == _canvases.end() ? nullptr : found->second;
}

Ref<UIPanel> UISystem::Show(Kind kind, bool canMultiple, UIPanel::Callback onShow, UIPanel::Callback onHide) {
  PanelQueue* const hidden = GetHiddenPanels(kind, canMultiple);
  if (!hidden) {
    KivraLogger::LogInfo("Panel " + IdOf(kind) + " is not found or already showing", "UISystem");
    return nullptr;
  }
  // A queue that is returned is never empty, so the front can be taken unchecked.
  const Ref<UIPanel> panel = hidden->front();
  hidden->pop_front();
  // The callbacks must be in place before `Show`, which runs the first of them.
  panel->ResetDefault(std::move(onShow), std::move(onHide));
  panel->Show();
  panel->GetObject()->SetAsLastSibling();
  return panel;
}

void UISystem::HidePanel(Ref<UIPanel> panel) {
  const auto found = _hiddenPanels.find(panel->ID);
  if (found == _hiddenPanels.end()) return;
  PanelQueue& hidden = found->second;
  // A panel may be hidden twice in a row. A second entry in the queue would hand the same instance
  // to two callers.
  if (std::ranges::find(hidden, panel) == hidden.end()) hidden.push_back(panel);
  panel->GetObject()->SetActive(false);
}

void UISystem::HideAllPanels() {
  // Walks a copy, because a hide callback may show another panel and so grow the list.
  for (const Ref<UIPanel>& panel : std::vector(_loadPanels)) {
    if (panel) panel->Hide();
  }
}

bool UISystem::IsAnyPanelShowing(UIPanelType canvasType) const {
  return std::ranges::any_of(
      _loadPanels, [&](const Ref<UIPanel>& panel) { return IsShown(panel) && panel->PanelType == canvasType; });
}

// Prefers the ID of an instance already made, then the one authored in the template, and falls
// back on the class's name when that is empty.
std::string UISystem::IdOf(Kind kind) const {
  if (const auto loaded = std::ranges::find_if(_loadPanels, kind.includes); loaded != _loadPanels.end()) {
    return (*loaded)->ID;
  }
  const auto entry = std::ranges::find_if(_uiSO.Entries, kind.includes, AuthoredPanel);
  const std::string id = entry == _uiSO.Entries.end() ? "" : AuthoredPanel(*entry)->ID;
  return id.empty() ? TypeName(kind.type) : id;
}

std::vector<Ref<UIPanel>> UISystem::PanelsWithId(const std::string& id) const {
  std::vector<Ref<UIPanel>> panels = _loadPanels;
  std::erase_if(panels, [&](const Ref<UIPanel>& panel) { return !panel || panel->ID != id; });
  return panels;
}

UISystem::PanelQueue* UISystem::GetHiddenPanels(Kind kind, bool canMultiple) {
  const std::string id = IdOf(kind);
  const auto ready = [&]() -> PanelQueue* {
    const auto found = _hiddenPanels.find(id);
    if (found == _hiddenPanels.end()) return nullptr;
    // Panels destroyed while they waited are dropped, so that a dead reference is not handed out.
    std::erase_if(found->second, [](const Ref<UIPanel>& panel) { return !panel; });
    return found->second.empty() ? nullptr : &found->second;
  };
  // Without `canMultiple` a living instance blocks a new one, so a single panel that is showing
  // gives null. The second look at the queue also gives null when the table has no fitting entry.
  if (!ready() && (canMultiple || PanelsWithId(id).empty())) CreatePanel(kind, id);
  return ready();
}

void UISystem::CreatePanel(Kind kind, const std::string& id) {
  // The first entry that matches by class, by authored ID or by key wins, so the table's order
  // matters.
  const auto entry = std::ranges::find_if(_uiSO.Entries, [&](const UISOEntry& each) {
    const Ref<UIPanel> authored = AuthoredPanel(each);
    return authored && (kind.includes(authored) || authored->ID == id || each.Key == id);
  });
  if (entry == _uiSO.Entries.end()) return;

  const Ref<Canvas> layer = LayerCanvas(AuthoredPanel(*entry)->PanelType);
  const Ref<UIPanel> panel = entry->Panel.Instantiate(layer ? layer->GetObject() : nullptr)->Get<UIPanel>();
  if (panel->ID.empty()) panel->ID = id;
  // A new panel starts out as a hidden one, and the caller takes it from the queue like any other.
  _hiddenPanels[panel->ID].push_back(panel);
  _loadPanels.push_back(panel);
}

void UISystem::SetGameCamera(Ref<Camera> camera) {
  _uiCamera = camera;
  if (_canvasFollowDevice) _canvasFollowDevice->SetCamera(camera);
  if (_mainCanvas) _mainCanvas->camera = camera;
  RestartCameraWait();
}

// Stopping the wait alone would leave the camera off, so it is switched on here. The zero keeps
// later camera changes from waiting.
void UISystem::RemoveWaitTimeActiveCamera() {
  cameraWait_.Stop();
  _timeWaitActiveCamera = 0;
  SwitchCamera(true);
}

void UISystem::RestartCameraWait() {
  cameraWait_.Stop();
  // Zero means no wait, and the camera's state is then left alone.
  if (_timeWaitActiveCamera != 0) cameraWait_ = RunRoutine(WaitForCamera(_timeWaitActiveCamera));
}

Routine UISystem::WaitForCamera(float seconds) {
  SwitchCamera(false);
  if (seconds < 0) {
    co_await EndOfFrame{};
  } else {
    co_await RealSeconds{seconds};
  }
  SwitchCamera(true);
}

void UISystem::SwitchCamera(bool on) {
  if (_uiCamera) _uiCamera->SetEnabled(on);
}

Ref<UISystem> MakeUISystem(UISO panels) {
  Ref<UISystem> system;
  Assemble([&] {
    const auto root = SceneObject::Create("UISystem");
    system = root->Add<UISystem>();
    system->_uiSO = std::move(panels);
    system->_uiCamera = SceneObject::Create("UICamera", root)->Add<Camera>();
    system->_uiCamera->drawsWorld = false;

    const auto canvas = system->_mainCanvas = MakeCanvas("MainCanvas", 0, root);
    // The layers are added in the order of `UIPanelType`, since `SetUpCanvases` looks at their
    // positions.
    AddLayerCanvas(canvas, "MenuLayer", UICanvasLayer::Menu);
    AddLayerCanvas(canvas, "PopupLayer", UICanvasLayer::Popup);
    AddLayerCanvas(canvas, "OverlayLayer", UICanvasLayer::Overlay);

    const auto fit = system->_canvasFollowDevice = canvas->GetObject()->Add<CanvasFollowDevice>();
    fit->_defaultCamera = system->_uiCamera;
    fit->autoGetComponentIfNull = true;
    fit->dispatchEventIfAspectChange = true;
  });
  return system;
}

}  // namespace Kivra::inline UI
