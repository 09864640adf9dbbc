#pragma once

#include <optional>

#include "engine/ui/Canvas.h"
#include "sdk/nativeads/common/Options.h"

namespace Kivra::Extensions::NativeAds::Components {

// Marks, by its object's rectangle, where the immersive ad goes. It asks for the ad when enabled and hides it when
// disabled. There is one ad: it follows the view that asked last, and any view hides it.
class NativeImmersiveView : public Component {
 public:
  const std::string& Layout() const { return layout; }

  void Show();
  void Hide();
  void Refresh();
  void ResetSize();  // Places the ad again over the rectangle as it is now.
  std::optional<ImmersiveOptions> GetOptions() const;

  std::string layout;  // One of `NativeImmersiveTemplate`.
  bool refreshWhenDisabled = true;
  // Above 0, these replace the measured lengths, in screen pixels.
  int forceHeight = 0;
  int forceWidth = 0;

  Event<> onAdShowed;
  Event<> onAdHided;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine ShowRoutine();
};

}  // namespace Kivra::Extensions::NativeAds::Components
