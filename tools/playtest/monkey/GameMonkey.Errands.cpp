/*
 * Carries out the monkey's errands as short walks, presses and taps on the game's own interface.
 * ERRANDS ties each method to the name it is tallied under and to its weight. An errand returns
 * true only when it has seen its deed through, usually by comparing the game state before and
 * after. False, or a Failure thrown by any step on the way, means that it came to nothing and is
 * not tallied. Restart also throws Violation, for a game that does not come back as it was.
 */
#include "playtest/monkey/GameMonkey.h"

#include "app/monitor/GameData.h"
#include "engine/platform/Device.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "playtest/Situation.h"

namespace Playtest {
namespace {

using namespace Kettlemoor;

// Asks isWanted once for each base. The result may be empty; AnyOf then throws Failure, which is
// how an errand without a target ends.
std::vector<Ref<Slot>> OccupiedSlots(const std::function<bool(Ref<PlayerBase>)>& isWanted) {
  std::vector<Ref<Slot>> found;
  for (const auto& base : GameController::Instance()->playerBases) {
    if (isWanted(base)) std::ranges::copy_if(base->slots, std::back_inserter(found), &Slot::HoldsMogwick);
  }
  return found;
}

std::vector<Ref<Slot>> OwnSlots() {
  return OccupiedSlots([](Ref<PlayerBase> base) { return base == Home(); });
}

}  // namespace

// A new room locks every base for a minute and sets the opponents back, so most sessions must last longer than that.
const std::vector<GameMonkey::Errand> GameMonkey::ERRANDS = {
    {"bought", 10, &GameMonkey::Buy},
    {"collected", 3, &GameMonkey::Collect},
    {"stole", 8, &GameMonkey::Steal},
    {"sold", 3, &GameMonkey::Sell},
    {"locked", 2, &GameMonkey::Lock},
    {"hit", 4, &GameMonkey::Fight},
    {"upgraded", 3, &GameMonkey::Upgrade},
    {"spun", 2, &GameMonkey::Spin},
    {"forwent-reward", 1, &GameMonkey::AbortAd},
    {"went-away", 3, &GameMonkey::GoAway},
    {"changed-room", 1, &GameMonkey::ChangeRoom},
    {"restarted", 1, &GameMonkey::Restart},
};

// Runs after every frame, from the hook in Watched. Only the change from not robbed to robbed
// counts, so a theft that lasts 200 frames adds one. Outside a session the flag falls, and a thief
// seen afterwards counts anew.
void GameMonkey::NoteRobbery() {
  const bool isRobbed = IsInSession() && Thief();
  if (isRobbed && !isBeingRobbed_) ++tally_["was-robbed"];
  isBeingRobbed_ = isRobbed;
}

bool GameMonkey::Buy() {
  Ref<MogwickEntity> offer;
  // The lambda keeps the offer it finds, so the wait of up to 5 seconds also delivers its result.
  if (!player_.WaitUntil([&] { return !!(offer = NearestAffordableOffer()); }, 5)) return false;
  player_.WalkTo(offer->GetObject());
  // Counted after the walk, so that a slot filled on the way is not taken for this purchase.
  const int free = Home()->GetAvailableSlots();
  player_.Press(Key::E);
  return Home()->GetAvailableSlots() < free;
}

bool GameMonkey::Collect() {
  const int money = Money();
  // No press follows, since stepping on the pad is what collects. Slot 3 belongs to "Pad3".
  player_.WalkTo(PartOf(Home(), "Pad" + std::to_string(AnyOf(OwnSlots())->id)));
  return Money() > money;
}

bool GameMonkey::Steal() {
  // A creature still in hand from an earlier errand that was cut short goes straight home.
  if (!Me()->isCarrying) {
    auto prey = OccupiedSlots([](Ref<PlayerBase> base) { return base != Home() && !base->IsLocked(); });
    // Locked bases join in when no open one has a creature, and otherwise one time in five, so
    // that unlocking by ad gets its turn too.
    if (prey.empty() || Chance(20)) prey = OccupiedSlots([](Ref<PlayerBase> base) { return base != Home(); });
    const Ref<Slot> slot = AnyOf(prey);
    if (slot->parentBase->IsLocked()) {
      player_.WalkTo(PartOf(slot->parentBase, "UnlockPoint"));
      player_.Tap("InteractButton");
      // SitThroughAd is also true for an ad that was closed early, so the lock itself is asked as
      // well.
      if (!SitThroughAd() || slot->parentBase->IsLocked()) return false;
    }
    player_.WalkTo(slot->GetObject());
    player_.Press(Key::E);
  }
  const Ref<MogwickEntity> loot = Me()->CarriedMogwick();
  if (!loot) return false;
  player_.WalkTo(PartOf(Home(), "Door"));
  // The creature may be gone by the end of the walk, hence the second look at the reference.
  return loot && loot->ownerBase == Home();
}

bool GameMonkey::Sell() {
  player_.WalkTo(AnyOf(OwnSlots())->GetObject());
  player_.Tap("InteractButton");
  // Read only now, so that money which came in during the walk does not pass for the price.
  const int money = Money();
  const bool withAd = Chance(40);
  player_.Tap(withAd ? "SellWithAd" : "SellMogwickPopup/Sell");
  if (withAd) SitThroughAd();
  return Money() > money;
}

bool GameMonkey::Lock() {
  if (Home()->IsLocked()) return false;
  player_.WalkTo(PartOf(Home(), "Switch"));
  const bool withAd = Chance(40);
  player_.Tap(withAd ? "LockByAdButton" : "LockButton");
  if (withAd) SitThroughAd();
  BackToPlay();
  return Home()->IsLocked();
}

bool GameMonkey::Fight() {
  std::vector<Ref<BasePlayerController>> opponents = GameController::Instance()->players;
  std::erase(opponents, Me());
  // False sorts before true, so a carrier 12 away is preferred to an empty-handed opponent 3 away.
  // Distance decides between equals.
  const auto victim = std::ranges::min(opponents, {}, [](const auto& each) {
    return std::pair(!each->isCarrying, Distance(each->Position(), Me()->Position()));
  });
  player_.Press(AnyOf<Key>({Key::Digit1, Key::Digit2, Key::Digit3}));
  // The victim moves, so each of the three swings begins with a new walk to it.
  for (int swing = 0; swing < 3 && !victim->IsStunnedOrDead(); ++swing) {
    player_.WalkTo(victim->GetObject());
    player_.Press(Key::Space);
    player_.Wait(0.5);
  }
  return victim->IsStunnedOrDead();
}

// Takes the way by ad 60 times in 100, and otherwise the plain one with its confirmation. Both
// count only if the base level has risen.
bool GameMonkey::Upgrade() {
  const int level = GameData::I()->CurrentBaseLevel();
  player_.Tap("RebirthButton");
  if (Chance(60)) {
    player_.Tap("UpgradeProButton");
    SitThroughAd();
  } else {
    player_.Tap("UpgradeButton");
    player_.Tap("ConfirmButton");
  }
  return GameData::I()->CurrentBaseLevel() > level;
}

bool GameMonkey::Spin() {
  player_.Tap("SpinButton");
  player_.Wait(0.5);
  // Which of the two buttons can be tapped tells whether this turn is free. The half second before
  // gives the popup time to show.
  const bool isFree = player_.CanTap("LuckyWheelPopup/Spin");
  player_.Tap(isFree ? "LuckyWheelPopup/Spin" : "SpinWithAd");
  if (!isFree && !SitThroughAd()) return false;
  player_.WaitForText("You got");
  return true;
}

bool GameMonkey::AbortAd() {
  const Ref<PlayerBase> base = AnyOf(GameController::Instance()->playerBases);
  if (base == Home() || !base->IsLocked()) return false;
  player_.WalkTo(PartOf(base, "UnlockPoint"));
  player_.Tap("InteractButton");
  // Closes the ad before its reward. FinishAd tallies "closed-ad-early" besides this errand's own
  // deed.
  return FinishAd(false);
}

bool GameMonkey::ChangeRoom() {
  const Ref<BasePlayerController> before = Me();
  for (const char* button : {"SettingsButton", "ChangeRoomButton", "ChangeNowButton"}) player_.Tap(button);
  BackToPlay();
  // The old character goes with its room, and the reference to it then tests as empty. If it still
  // holds, no change took place.
  return !before;
}

// To another window, for a moment or for hours, and perhaps back without a network.
bool GameMonkey::GoAway() {
  // Without a limit the frame hook cannot throw Failure half-way, which would leave the game
  // without focus or network for the errands that follow.
  giveUpFrame_.reset();
  Chance(50) ? player_.Minimize() : player_.SetFocused(false);
  // The choices reach from a second to 25 hours (90'000 seconds), and one sets the clock back.
  SimulateWallClock(DateTime::UtcNow().AddSeconds(AnyOf<double>({1, 60, 1000, 90'000, -1000})));
  Device::Current().isInternetReachable = Chance(70);
  player_.SetFocused(true);
  player_.Wait(2);
  Device::Current().isInternetReachable = true;
  return true;
}

bool GameMonkey::Restart() {
  // As in GoAway, no Failure may interrupt: a restart that has begun is followed to its end.
  giveUpFrame_.reset();
  if (!IsInSession()) return false;
  const std::string before = DescribeProgress();
  restart_();
  // Attempt catches only Failure, so these two complaints end the whole run.
  if (!player_.WaitUntil(IsInSession, 10)) throw Violation("The game does not start again");
  if (DescribeProgress() != before) throw Violation("A restart turned " + before + " into " + DescribeProgress());
  return true;
}

}  // namespace Playtest
