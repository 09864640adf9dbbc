/*
 * Runs whole sessions with the local player, seven opponents and their bases, and checks that
 * money, creatures, upgrades, pets and banners survive what interrupts play. Relaunch stands for
 * quitting and starting again, while RestartGame and ChangeRoom rebuild the room within one run.
 * GameData::I() is the live save data and GameData::LoadData() reads back what was stored, so
 * tests about saving compare against the latter. Home(), RivalBase() and Me() are looked up anew
 * at each use, because a room change can make them different objects.
 */
#include <climits>
#include <set>

#include "engine/navigation/NavSurface.h"
#include "engine/platform/Storage.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/gameplay/base/GreenStand.h"
#include "game/gameplay/pet/PetController.h"
#include "game/support/WorldTest.h"
#include "game/ui/hud/UIManager.h"
#include "sdk/data/DataMonitorInfo.h"
#include "sdk/mediation/controls/BannerControl.h"

namespace Kettlemoor {
namespace {

using SessionTest = WorldTest;

TEST_F(SessionTest, FirstRunGrantsTheDefaultsOnlyOnce) {
  EXPECT_EQ(Wallet()->money, 1000);
  EXPECT_LT(Session()->localPlayerId, 4);
  EXPECT_TRUE(GameData::I()->IsBoosterUnlocked(BoosterType::Shield));
  EXPECT_LT(Distance(Me()->Position(), Home()->Position() - Vec2{1}), 0.01f);

  std::set<std::string> names, skins;
  for (const auto& character : Session()->players) {
    // The player is left out of the names but not of the skins, hence seven distinct names and
    // eight distinct skins.
    if (character != Me()) names.insert(character->playerName);
    skins.insert(character->skinName);
  }
  EXPECT_EQ(names.size(), 7u);
  EXPECT_EQ(skins.size(), 8u);
  EXPECT_EQ(RivalBase()->level, GameConfig::I()->aiPlayersData.profiles.back().baseLevel);

  Wallet()->SpendMoney(400);
  Relaunch();
  // 1000 less 400. Granting the defaults a second time would show here as another amount, or below
  // as a further skin.
  EXPECT_EQ(Wallet()->money, 600);
  EXPECT_EQ(GameData::I()->UnlockedSkins().size(), 1u);
}

TEST_F(SessionTest, EveryPartOfEveryBaseCanBeWalkedTo) {
  // Collects the spots that characters need to reach: the wheel, the wandering destinations, and
  // each base's entrance, switch, unlock point, slots and stands.
  std::vector<Vec2> places{Session()->luckyWheelSpawnPoint->Position() + Vec2{0, 10}};
  for (const auto& point : Session()->listDestinationTemp) places.push_back(point->Position());
  for (const auto& base : Session()->playerBases) {
    places.insert(places.end(), {base->Position() - Vec2{1}, PlaceOf(base, "Switch"), PlaceOf(base, "UnlockPoint")});
    for (const auto& slot : base->slots) places.insert(places.end(), {slot->Position(), slot->greenStand->Position()});
  }
  for (const Vec2& place : places) {
    // Both conditions matter: the spot must lie within 0.1 of walkable ground, and a full route
    // must lead there from the origin.
    EXPECT_TRUE(Navigation::NearestPoint(place, 0.1f) && Navigation::HasCompletePath(Vec2{0}, place)) << ToText(place);
  }
}

TEST_F(SessionTest, QuittingKeepsCreaturesAndTheirUncollectedMoney) {
  Put(Home(), 3, 104);
  RunFor(2.5);
  const int earned = Home()->slots[3]->totalMoneyGenerated;
  ASSERT_GT(earned, 0);

  Relaunch();
  const auto slot = Home()->slots[3];
  EXPECT_EQ(slot->currentMogwick->data.id, 104);
  // The saved amount is exact, but the slot itself may already have earned more since the
  // relaunch, so it is only checked to be no less.
  EXPECT_EQ(GameData::I()->GetSlotMoneyGenerated(3), earned);
  EXPECT_GE(slot->totalMoneyGenerated, earned);
  EXPECT_GT(RivalBase()->CurrentSlots(), 0);
}

// A minimised game runs one more frame, and may then be killed.
TEST_F(SessionTest, LosingTheFocusOrPausingSavesTheBaseWithinAFrame) {
  Put(Home(), 0, 1);
  Home()->slots[0]->SetTotalMoneyGenerated(120);
  runtime->SetFocused(false);
  Step();
  EXPECT_EQ(GameData::LoadData()->GetSlotMoneyGenerated(0), 120);

  // A different amount from before, so that the check can't pass on what the loss of focus has
  // saved.
  Home()->slots[0]->SetTotalMoneyGenerated(340);
  runtime->SetPaused(true);
  Step();
  EXPECT_EQ(GameData::LoadData()->GetSlotMoneyGenerated(0), 340);
}

TEST_F(SessionTest, QuittingInTheMiddleOfStealsUndoesThem) {
  // Two steals cross: the rival takes creature 5 from slot 2, and the player takes creature 10
  // from the rival. After the relaunch the player must own 5 again and not 10.
  Put(Home(), 2, 5)->Interact(Rival());
  Put(RivalBase(), 0, 10)->Interact(Me());
  // Set after the creature has left, so nothing adds to it and exactly 50 must come back.
  Home()->slots[2]->SetTotalMoneyGenerated(50);
  RunFor(1.5);
  ASSERT_TRUE(Me()->CarriedMogwick()->isBeingCarried && Rival()->CarriedMogwick()->isBeingCarried);

  Relaunch();
  EXPECT_EQ(GameData::I()->OwnedMogwickIds(), (Dict<int, int>{{2, 5}}));
  EXPECT_EQ(GameData::I()->GetSlotMoneyGenerated(2), 50);
}

// With two writes, a crash between them would lose money or pay it twice.
TEST_F(SessionTest, EachTradeReachesTheDiskInOneWrite) {
  const auto slot = Home()->slots[0];
  Put(Home(), 0, 5);
  Put(Home(), 1, 6);
  // Writes out the two new creatures first, so that their save isn't counted among the trades
  // below.
  Session()->SavePlayerData();
  FileDataHandler::Instance()->Setup(MAIN_PROFILE, Storage::DataDirectory(), true, DataSaveType::KeyValueStore);
  // Takes the statistics and leaves an empty map, so each call counts the writes since the one
  // before. No entry for the save's key means it wasn't written.
  const auto writes = [] {
    const auto stats = std::exchange(DataMonitorInfo::I()->StatsMap, {});
    return stats.contains(GameData::I()->Key()) ? stats.at(GameData::I()->Key()).SaveCount : 0;
  };

  slot->SetTotalMoneyGenerated(70);
  slot->greenStand->CollectMoney(Me());
  // This covers setting the amount as well as collecting it, so the first of these causes no write
  // of its own.
  EXPECT_EQ(writes(), 1);
  EXPECT_EQ(GameData::LoadData()->GetCurrency("Money"), 1070);

  // The owner interacting with its own creature gives it up: creature 5 leaves the save, and 6
  // stays.
  slot->currentMogwick->Interact(Me());
  EXPECT_EQ(writes(), 1);
  EXPECT_EQ(GameData::LoadData()->OwnedMogwickIds(), (Dict<int, int>{{1, 6}}));

  Session()->RestartGame();
  EXPECT_EQ(writes(), 2) << "The player's name, and the whole restored base";
}

TEST_F(SessionTest, ThereIsOnePetOnceOneIsEquipped) {
  const auto petIds = [] {
    std::vector<int> ids;
    for (const auto& pet : FindAllInScene<PetController>()) ids.push_back(pet->IDPet);
    return ids;
  };
  Session()->ChangePet(-1);
  EXPECT_THAT(petIds(), testing::IsEmpty());
  for (const int id : {1, 2}) {
    GameData::I()->SetCurrentEquippedPet(id);
    Session()->ChangePet(id);
    // Comparing the whole list also catches a former pet that was left standing beside the new
    // one.
    EXPECT_EQ(petIds(), std::vector{id});
  }

  // Picks the next of the four player ids, wrapping from 3 to 0, so the player surely moves to
  // another base.
  ChangeRoom((Session()->localPlayerId + 1) % 4);
  ASSERT_EQ(petIds(), std::vector{2});
  // The player may be a new object after the change, and the pet must follow that one.
  EXPECT_EQ(FindInScene<PetController>()->CharacterFollow, Me()->GetObject());
  EXPECT_LT(Distance(FindInScene<PetController>()->Position(), Me()->Position() - Vec2{1, 0}), 0.6f);
}

TEST_F(SessionTest, ExpandedBannerCollapsesOnceTimedFromTheLastRequest) {
  const auto shows = [](const char* form) { return static_cast<bool>(FindObject(form)); };
  ASSERT_TRUE(RunUntil([&] { return shows("Collapsed"); }));
  // The handler is never removed and may be called after the test has returned, so it shares
  // ownership of the counter instead of referring to a local.
  const auto hides = std::make_shared<int>(0);
  Mediation::BannerControl::OnBannerHide().Add([hides] { ++*hides; });
  Session()->ShowBanner(true);
  RunFor(3);
  // Restarts the five seconds. Counted from the first request the banner would go at 5 seconds,
  // but at 7.8 it must still be expanded, and at 8.2 it is gone.
  Session()->ShowBanner(true);
  RunFor(4.8);
  EXPECT_TRUE(shows("Expanded"));
  RunFor(0.4);
  // Between the two forms there is a short gap with neither on screen; the collapsed one is back
  // 0.6 seconds later.
  EXPECT_FALSE(shows("Expanded") || shows("Collapsed"));
  RunFor(0.6);
  EXPECT_TRUE(shows("Collapsed"));
  RunFor(10);
  // A single hide in all: the first request's timer must not fire as well.
  EXPECT_EQ(*hides, 1);
}

TEST_F(SessionTest, SavedEntriesThatCannotBePlacedLeaveNothingBehind) {
  // Three entries that can't be placed. Those of slots 0 and 11 are dropped along with their
  // money, while the one under 40 stays in the save.
  GameData::I()->SetOwnedMogwickIds({{0, 9999}, {11, 1}, {40, 1}});
  GameData::I()->SetMogwickMoneyGenerated({{0, 500}, {11, 7}});
  Session()->RestartGame();
  EXPECT_EQ(Home()->CurrentSlots(), 0);
  EXPECT_EQ(Home()->slots[0]->totalMoneyGenerated, 0);
  EXPECT_EQ(GameData::I()->OwnedMogwickIds(), (Dict<int, int>{{40, 1}}));
  EXPECT_EQ(GameData::I()->MogwickMoneyGenerated().Count(), 0);
}

TEST_F(SessionTest, UpgradesFollowThePlayerThroughRoomsAndRelaunches) {
  GameData::I()->SetCurrentBaseLevel(4);
  GameData::I()->SetBaseLockDuration(70);
  // Looks up Home() on each call, since the upgrades have to move to whichever base the player now
  // owns. The marker must be shown there and nowhere else.
  const auto expectUpgrades = [] {
    EXPECT_FLOAT_EQ(Home()->cashMultiplier, 2.5f);
    EXPECT_EQ(Home()->textCashMulti->Text(), "x2.5");
    EXPECT_EQ(Home()->LockDuration(), 70);
    for (const auto& base : Session()->playerBases) EXPECT_EQ(base->homeMarker->IsActiveSelf(), base == Home());
  };
  ChangeRoom((Session()->localPlayerId + 1) % 4);
  expectUpgrades();
  Relaunch();
  expectUpgrades();
}

TEST_F(SessionTest, RoomChangeInTheMiddleOfAStealKeepsTheCreature) {
  const auto carried = Put(Home(), 0, 5);
  Home()->slots[0]->SetTotalMoneyGenerated(50);
  carried->Interact(Rival());
  // Kept because Home() means another base after the room change, and the label of this one is
  // checked at the end.
  const auto oldBase = Home();

  ChangeRoom((Session()->localPlayerId + 1) % 4);
  // The reference would turn false if the creature had been destroyed with the room.
  EXPECT_TRUE(carried) << "It belongs to the pool";
  EXPECT_EQ(Home()->slots[0]->currentMogwick->data.id, 5);
  EXPECT_EQ(Home()->slots[0]->totalMoneyGenerated, 50);
  EXPECT_EQ(oldBase->slots[0]->totalMoneyText->Text(), "$0");
}

TEST_F(SessionTest, RoomChangeLeavesNoTraceOfTheLastOwners) {
  const auto oldBase = Home();
  // Raises the base to level 7, so that the room change has something to take back: the stand of
  // slot 11 must be hidden again.
  oldBase->Initialize(oldBase->ownerId, "Rich", 7);
  Put(RivalBase(), 0, 1);
  RivalBase()->slots[0]->SetTotalMoneyGenerated(900);

  // Goes to the same room three times. Characters left over from a change would push the count
  // above eight.
  for (int i = 0; i < 3; ++i) ChangeRoom((oldBase->ownerId + 1) % 4);
  EXPECT_EQ(RivalBase()->slots[0]->totalMoneyText->Text(), "$0");
  EXPECT_FALSE(oldBase->slots[11]->greenStand->GetObject()->IsActiveSelf());
  EXPECT_EQ(FindAllInScene<BasePlayerController>().size(), 8u);
  EXPECT_TRUE(Session()->GetRandomUniqueDestination()) << "Seven opponents leave one of eight";
  EXPECT_FALSE(Session()->GetRandomUniqueDestination());
}

TEST_F(SessionTest, TheNextRoomsOwnerCannotWriteThePlayersSave) {
  Put(Home(), 0, 5);
  const auto next = Session()->GetPlayerBase((Session()->localPlayerId + 1) % 4);
  // The save data already names the next base's owner as the local player, while the session still
  // runs with the old one. Neither resetting that base nor stocking it may touch the player's
  // entries in between.
  GameData::I()->SetLocalPlayerId(next->ownerId);
  next->ResetBase();
  Put(next, 1, 2);
  EXPECT_EQ(GameData::I()->OwnedMogwickIds(), (Dict<int, int>{{0, 5}}));
}

TEST_F(SessionTest, ClockKeepsItsPaceAfterWeeks) {
  // 2,592,000 seconds. Near that value a float moves in steps of 0.25, too coarse for the 0.05
  // allowed below, and adding single frames to it would be lost altogether.
  constexpr double MONTH = 30 * 86'400;
  SimulateWallClock(DateTime::UtcNow().AddSeconds(MONTH));
  ChangeRoom(0);
  const double before = Session()->CurrentGameTime();
  RunFor(2);
  EXPECT_GE(before, MONTH);
  EXPECT_NEAR(Session()->CurrentGameTime() - before, 2, 0.05);
}

TEST_F(SessionTest, DuplicatesDisturbNeitherTheSaveNorTheHud) {
  // A second wallet or session must remove itself within two frames, without resetting the money
  // or detaching the button's handlers.
  const auto wallet = Spawn<CurrencyManager>();
  const auto session = Spawn<GameController>();
  Step(2);
  EXPECT_FALSE(wallet || session);
  EXPECT_EQ(GameData::I()->GetCurrency("Money"), 1000);
  EXPECT_GT(UIManager::I()->interactionButton->onClick.Count(), 0u);

  DestroyImmediate(Wallet()->GetObject());
  // Destroyed before a single frame has passed, so it has no amount worth saving and must not
  // write one.
  DestroyImmediate(Spawn<CurrencyManager>()->GetObject());
  EXPECT_EQ(GameData::I()->GetCurrency("Money"), 1000) << "It never loaded the money";
}

TEST_F(SessionTest, WalletKeepsItsLabelAndThePlayersCopyCurrent) {
  EXPECT_FALSE(Wallet()->SpendMoney(1001));
  EXPECT_TRUE(Wallet()->SpendMoney(1));
  EXPECT_EQ(Me()->money, 999);
  // A negative amount is raised to 0, in the player's copy and in the label too.
  Wallet()->SetMoney(-5);
  EXPECT_EQ(Me()->money, 0);
  EXPECT_EQ(Wallet()->textMoney->Text(), "$0");

  Wallet()->SetMoney(INT_MAX - 1);
  // Would pass the largest int by 9, so the amount stops at INT_MAX, shown as $2.1B.
  Wallet()->AddMoney(10);
  EXPECT_EQ(GameData::I()->GetCurrency("Money"), INT_MAX);
  EXPECT_EQ(Wallet()->textMoney->Text(), "$2.1B");
  // The unit is chosen before rounding: 999,999 is below a million, so it is shown in thousands,
  // and 999.999 rounds to 1000.0.
  EXPECT_EQ(CurrencyManager::FormatMoney(999'999), "1000.0K");
}

TEST_F(SessionTest, FloatingTextsTakeTurns) {
  RunFor(2);
  Wallet()->AddMoney(1500);
  Wallet()->SpendMoney(20);
  RunFor(0.2);
  // Both changes came in the same frame, but the second text waits for its turn and appears 0.2 to
  // 0.4 seconds after the first.
  EXPECT_TRUE(tester.Sees("+1.5K"));
  EXPECT_FALSE(tester.Sees("-20"));
  RunFor(0.2);
  EXPECT_TRUE(tester.Sees("-20"));
  RunFor(1.1);
  for (const auto& text : Wallet()->textMoneyArray) EXPECT_FALSE(text->GetObject()->IsActiveSelf());
}

TEST_F(SessionTest, BasesAndTheSaveStayConsistentWhileOpponentsPlay) {
  for (int slot = 0; slot < 4; ++slot) Put(Home(), slot, 10 + slot);
  Session()->RestartGame();  // Brings stocked opponents who move.

  // A long run of 400 game seconds, left at the first failure so that one broken state isn't
  // reported again and again.
  for (int second = 0; second < 400 && !HasFailure(); ++second) {
    RunFor(1);
    for (const auto& base : Session()->playerBases) {
      const auto holds = [](const auto& slot) { return slot->HoldsMogwick(); };
      // The base's own count must agree with the slots that really hold a creature.
      EXPECT_EQ(std::ranges::count_if(base->slots, holds), base->CurrentSlots());
      // A base may list a creature it doesn't own only while that creature is being carried.
      for (const auto& creature : base->mogwicks) EXPECT_TRUE(creature->ownerBase == base || creature->isBeingCarried);
    }
    for (const auto& character : Session()->players) EXPECT_EQ(character->isCarrying, !!character->CarriedMogwick());
    for (const auto& slot : Home()->slots) {
      // 0 stands for an empty slot, which matches the default returned when the save has no entry
      // for it.
      const int id = slot->currentMogwick ? slot->currentMogwick->data.id : 0;
      EXPECT_EQ(GameData::I()->OwnedMogwickIds().GetValueOrDefault(slot->id), id);
    }
  }
  Wallet()->AddMoney(777);
  EXPECT_TRUE(RunUntil([&] { return tester.Sees("+777"); }, 3)) << "Opponents' gains must not pile up in the queue";
}

}  // namespace
}  // namespace Kettlemoor
