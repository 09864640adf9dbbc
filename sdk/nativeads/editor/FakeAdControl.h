#pragma once

#include "engine/ui/Label.h"
#include "sdk/nativeads/common/Options.h"

namespace Kivra::Mediation::AdmobNative::Editor {

// The placeholder that a substitute client shows in place of an ad.
class FakeAdControl : public Component {
 public:
  enum class AdType { Banner, Fullscreen, Immersive };

  virtual void Show() { mainObject->SetActive(true); }
  void Hide() { mainObject->SetActive(false); }
  void UpdatePosition(int x, int y, int width, int height);  // The centre and size in pixels, from the top left.
  void SetMainContent(std::string text) { mainContent->SetText(std::move(text)); }

  Ref<SceneObject> mainObject;
  AdType adType = AdType::Banner;
  Ref<RectTransform> adRect;
  Ref<Label> mainContent;
  Ref<Label> subContent;

 protected:
  void SetHeight(int height);
};

// The banner's placeholder, which has a collapsed and an expanded form.
class FakeCollapsibleBanner : public FakeAdControl {
 public:
  void SetOptions(BannerOptions options);
  void SetExpanded(bool isExpanded);
  bool IsExpanded() const { return _isExpanded; }
  void ApplyPositionAndHeight();
  int GetHeight() const;

  Ref<SceneObject> collapsedUI;
  Ref<SceneObject> expandedUI;

 private:
  bool _isExpanded = false;
  BannerOptions _options;
};

}  // namespace Kivra::Mediation::AdmobNative::Editor
