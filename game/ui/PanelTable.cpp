#include "game/ui/PanelTable.h"

#include "game/gameplay/tutorial/TutorialPopup.h"
#include "game/ui/controls/ButtonScaler.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/ChangeRoomPopup.h"
#include "game/ui/popups/LockBasePopup.h"
#include "game/ui/popups/RatePopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"

namespace Kettlemoor {
namespace {

UISOEntry Entry(std::string key, Ref<SceneObject> (*make)()) {
  return {std::move(key), [make] { return WithPressEffects(make()); }, UIPanelType::Popup};
}

}  // namespace

UISO MakePanelTable() {
  return {{
      Entry("BaseUpgradePopup", MakeBaseUpgradePopup),
      Entry("ChangeRoomPopup", MakeChangeRoomPopup),
      Entry("LockBasePopup", MakeLockBasePopup),
      Entry("RatePopup", MakeRatePopup),
      Entry("SettingsPopup", MakeSettingsPopup),
      Entry("TutorialPopup", MakeTutorialPopup),
      Entry("WarningUpgradeBasePopup", MakeWarningUpgradeBasePopup),
  }};
}

}  // namespace Kettlemoor
