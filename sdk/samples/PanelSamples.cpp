/*
 * Builds a table of three sample panels, each with a factory that makes its popup frame on demand.
 */
#include "sdk/samples/PanelSamples.h"

#include "sdk/core/KivraLogger.h"
#include "widgets/PopupFrame.h"

namespace Kivra {
namespace {

template <class T>
UISOEntry Entry(UIPanelType type) {
  const std::string name = TypeName(typeid(T));
  // Captures by value, because the factory outlives this call. The same name serves as entry key
  // and panel ID.
  const auto make = [name, type] {
    const PopupParts frame = PopupFrame(name, name);
    const Ref<UIPanel> panel = frame.root->Add<T>();
    panel->ID = name;
    panel->PanelType = type;
    frame.close.button->onClick.Add(panel, &UIPanel::Hide);
    return frame.root;
  };
  return {name, make, type};
}

}  // namespace

void SampleMenu::DoSomething() { KivraLogger::LogDebug("DoSomething"); }

void SampleUI::DoSomething() {
  // Logs the menu's debug line first, then its own.
  SampleMenu::DoSomething();
  KivraLogger::LogInfo("DoSomething");
}

UISO MakeSamplePanels() {
  return {{Entry<SampleMenu>(UIPanelType::Menu), Entry<SamplePopup>(UIPanelType::Popup),
           Entry<SampleUI>(UIPanelType::Overlay)}};
}

}  // namespace Kivra
