#pragma once

#include "sdk/uisystem/UISO.h"

// How panels are declared and listed.
namespace Kivra {

class SampleMenu : public UIPanelSingleton<SampleMenu> {
 public:
  virtual void DoSomething();
};

class SampleUI : public SampleMenu {
 public:
  void DoSomething() override;
};

class SamplePopup : public UIPanel {};

// A table of the three, for `MakeUISystem`.
UISO MakeSamplePanels();

}  // namespace Kivra
