/*
 * Opens the panels of the game's panel table one after another and returns the longest frame, in
 * milliseconds, seen while doing so. OpenersOf turns a list of popup types into a map from type
 * name to opener, and an opener shows its popup and fills it through the matching SetUp. The local
 * player's base must hold a creature by then, since some popups are about one.
 */
#include "bench/Popups.h"

#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/gameplay/tutorial/TutorialPopup.h"
#include "game/ui/PanelTable.h"
#include "game/ui/popups/BaseUpgradePopup.h"
#include "game/ui/popups/ChangeRoomPopup.h"
#include "game/ui/popups/GalleryPopup.h"
#include "game/ui/popups/LockBasePopup.h"
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/popups/PetShopPopup.h"
#include "game/ui/popups/RatePopup.h"
#include "game/ui/popups/RewardPopup.h"
#include "game/ui/popups/SellMogwickPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/popups/ShopPopup.h"
#include "game/ui/popups/ShopSkinPopup.h"
#include "game/ui/popups/WarningUpgradeBasePopup.h"

namespace Bench {
namespace {

constexpr double WATCHED_SECONDS = 1;  // The pop-in, and the text's first frames at rest.

// at(0) throws on an empty base, so the caller has to have the bases filled first.
Ref<MogwickEntity> OwnCreature() { return GameController::I()->GetLocalPlayerBase()->mogwicks.at(0); }

// What the popup's usual caller hands it.
void SetUp(Popup&) {}
// An overload for the popup's own type wins over the one for Popup&, which leaves the other popups
// as they open.
void SetUp(WarningUpgradeBasePopup& popup) { popup.RefreshPopupData(); }
void SetUp(SellMogwickPopup& popup) { popup.SetupSellData(OwnCreature(), GameController::I()->GetLocalPlayer()); }
void SetUp(RewardPopup& popup) {
  popup.SetupReward(RewardLuckyWheelType::Mogwick, OwnCreature()->data.id, {}, "Steal Success");
}
void SetUp(TutorialPopup& popup) {
  const TutorialData tutorial = MakeTutorialTable(nullptr).at(0);
  popup.Setup(tutorial, tutorial.stepDataList.at(0), nullptr);
}

template <class T>
void Open() {
  const Ref<T> popup = UISystem::I()->ShowPanel<T>();
  // A popup that stays shut would otherwise pass as a very fast one.
  if (!popup) throw Playtest::Failure(TypeName(typeid(T)) + " did not open");
  SetUp(*popup);
}

template <class... T>
std::map<std::string, Action<>> OpenersOf() {
  // The type names serve as keys and must equal the keys of the panel table.
  return {{TypeName(typeid(T)), Open<T>}...};
}

}  // namespace

double SlowestFrameOfFirstOpenings(Session& session) {
  const auto openers = OpenersOf<BaseUpgradePopup, ChangeRoomPopup, GalleryPopup, LockBasePopup, LuckyWheelPopup,
                                 PetShopPopup, RatePopup, RewardPopup, SellMogwickPopup, SettingsPopup, ShopPopup,
                                 ShopSkinPopup, TutorialPopup, WarningUpgradeBasePopup>();
  double slowest = 0;
  // From the end, since finding a popup in the table costs the most there.
  const UISO table = MakePanelTable();
  for (auto entry = table.Entries.rbegin(); entry != table.Entries.rend(); ++entry) {
    // The table decides what is measured, so a panel without an opener stops the benchmark instead
    // of being left out unnoticed.
    if (!openers.contains(entry->Key)) throw Playtest::Failure("The benchmark cannot open " + entry->Key);
    const double time = std::ranges::max(session.TimeFrames([&] {
      // The opening runs inside a timed frame, and the frames after it are timed too, as part of
      // the cost may fall on them.
      session.Frame(openers.at(entry->Key));
      session.Wait(WATCHED_SECONDS);
    }));
    fmt::print(stderr, "  {}: {:.1f} ms\n", entry->Key, time);
    slowest = std::max(slowest, time);
    // Clears the screen and gives the hiding some time outside the measurement, so that it does
    // not count towards the next popup.
    UISystem::I()->HideAllPanels();
    session.Wait(0.2);
  }
  return slowest;
}

}  // namespace Bench
