#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/core/Kivra.h"

namespace Kivra::inline UI {

// Keeps its object's rectangle clear of notches, rounded corners and system bars. To try it on the desktop, set
// `Screen::safeArea`.
class SafeArea : public Component {
 public:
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
