#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/core/Kivra.h"

namespace Kivra::inline UI {

// Keeps its object's rectangle clear of notches, rounded corners and system bars.
class SafeArea : public Component {
 public:
  // The last two are one phone, turned to the left and to the right in landscape.
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  static SimDevice& Sim();  // In a developer's preview, this phone's safe area stands in for the screen's own.

  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

 private:
  void Refresh();
  void Apply(Rect area);

  Ref<RectTransform> Panel;
  Rect LastSafeArea;
  Vec2i LastScreenSize{0};  // A change of orientation shows here too.
};

}  // namespace Kivra::inline UI
