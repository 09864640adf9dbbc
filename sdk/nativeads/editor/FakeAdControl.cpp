/*
 * Places the placeholder on the screen and switches the banner between its two forms. Both banner
 * setters end in ApplyPositionAndHeight, which reads _isExpanded and _options, so they may be
 * called in either order.
 */
#include "sdk/nativeads/editor/FakeAdControl.h"

namespace Kivra::Mediation::AdmobNative::Editor {

void FakeAdControl::UpdatePosition(int x, int y, int width, int height) {
  // y is negated because the UI's y axis points up: 100 pixels below the top is -100.
  adRect->SetAnchoredPosition(Vec2(x, -y));
  adRect->SetSizeDelta(Vec2(width, height));
}

void FakeAdControl::SetHeight(int height) { adRect->SetSizeDelta(Vec2(adRect->SizeDelta().x, height)); }

void FakeCollapsibleBanner::SetOptions(BannerOptions options) {
  _options = std::move(options);
  ApplyPositionAndHeight();
}

void FakeCollapsibleBanner::SetExpanded(bool isExpanded) {
  _isExpanded = isExpanded;
  ApplyPositionAndHeight();
}

void FakeCollapsibleBanner::ApplyPositionAndHeight() {
  expandedUI->SetActive(_isExpanded);
  collapsedUI->SetActive(!_isExpanded);
  SetHeight(_options.Height);
}

int FakeCollapsibleBanner::GetHeight() const {
  // Measures the form that is active, so the result need not equal _options.Height.
  return static_cast<int>((_isExpanded ? expandedUI : collapsedUI)->Get<RectTransform>()->Size().y);
}

}  // namespace Kivra::Mediation::AdmobNative::Editor
