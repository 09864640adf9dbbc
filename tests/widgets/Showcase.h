#pragma once

#include "widgets/Widgets.h"

namespace Widgets {

// A scene with every widget: a HUD over a walking figure and particles, and two hidden popups.
struct Showcase {
  static Showcase Build();

  Ref<Canvas> canvas;
  PopupParts settings;
  PopupParts shop;
};

}  // namespace Widgets
