/*
 * Showing runs its callback before the panel is activated; hiding returns the panel to the system,
 * if that still exists, before its callback.
 */
#include "sdk/uisystem/UIPanel.h"

#include "sdk/uisystem/UISystem.h"

namespace Kivra::inline UI {

void UIPanel::Show() {
  _onShow(this);
  Self().SetActive(true);
}

void UIPanel::Hide() {
  if (UISystem::IsInstanceValid()) UISystem::I()->HidePanel(this);
  _onHide(this);
}

void UIPanel::ResetDefault(Callback onShow, Callback onHide) {
  _onShow = std::move(onShow);
  _onHide = std::move(onHide);
}

}  // namespace Kivra::inline UI
