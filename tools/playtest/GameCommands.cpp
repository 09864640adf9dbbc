/*
 * Gives playtest scripts their commands for this game. Each handler reads the words of its line
 * and reports trouble by throwing, mostly a Failure with what was found instead. The actions play
 * through the Player, with walks and taps; the set-ups change the record, the scene or the
 * services directly; the checks compare the state of the game with the line. Handlers are stored
 * in the script and run later, so whatever they use must still exist then. The commands that
 * compare progress rely on an earlier note-progress.
 */
#include "playtest/GameCommands.h"

#include <fmt/format.h>

#include <memory>

#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/gameplay/animation/ESpine.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/GameController.h"
#include "playtest/Situation.h"
#include "sdk/core/EventDispatcher.h"
#include "services/consent/ConsentService.h"
#include "services/remote/RemoteValueService.h"

namespace Playtest {
namespace {

constexpr double LONGEST_START = 60;
constexpr double LONGEST_WAIT = 60;
// In seconds, to either side.
constexpr double LOCK_TOLERANCE = 3;
constexpr int SHOPPING_TRIPS = 10;

// Cuts off a fraction: 2.9 becomes 2.
int Whole(const Arguments& arguments, size_t index) { return static_cast<int>(arguments.Number(index)); }

// "home", or a base's number.
Ref<PlayerBase> BaseAt(const Arguments& arguments, size_t index) {
  if (arguments.Word(index) == "home") return Home();
  // A number beyond the list throws std::out_of_range instead of reading past its end.
  return GameController::Instance()->playerBases.at(Whole(arguments, index));
}

bool IsPlayerInside(Ref<PlayerBase> base) { return IsInside(base, Me()->Position()); }

// An opponent may get there first, so it can take several trips.
void BuyFromCarpet(Player& player) {
  for (int trip = 0; trip < SHOPPING_TRIPS; ++trip) {
    Ref<MogwickEntity> offer;
    // The condition also stores the offer it finds, so after a successful wait the offer is set.
    // If nothing affordable turns up in time, the remaining trips are dropped.
    if (!player.WaitUntil([&] { return static_cast<bool>(offer = NearestAffordableOffer()); }, LONGEST_WAIT)) break;
    player.WalkTo(offer->GetObject());
    // The owner is looked at again after the walk, since an opponent may have bought the creature
    // meanwhile.
    if (!offer->ownerBase && player.CanTap("InteractButton")) player.Tap("InteractButton");
    // Only a creature that now belongs to the home base ends the command; otherwise the next trip
    // picks a new offer.
    if (offer->ownerBase == Home()) return;
  }
  throw Failure("Nothing could be bought");
}

void DefineActions(Script& script, Player& player) {
  script.Define("wait-for-game", [&](Arguments) {
    const auto hasControl = [&] { return player.CanTap("Joystick"); };
    if (!player.WaitUntil(hasControl, LONGEST_START)) throw Failure("The stick never came within reach");
  });
  script.Define("walk-in-base", [&](Arguments line) { player.WalkTo(PartOf(BaseAt(line, 0), line.Word(1))); });
  // Takes x, y and seconds. The stick is pushed fully whatever the length of the direction, so 3 4
  // steers just like 0.6 0.8.
  script.Define("steer", [&](Arguments line) { player.Steer(Vec2(line.Number(0), line.Number(1)), line.Number(2)); });
  script.Define("buy-from-carpet", [&](Arguments) { BuyFromCarpet(player); });
  script.Define("wait-for-earnings", [&](Arguments line) {
    // The slot is looked up once, when the command starts, and a number that does not exist fails
    // there and not after the wait.
    const auto earned = [slot = Home()->slots.at(Whole(line, 0))] { return slot->HasMoneyToCollect(); };
    if (!player.WaitUntil(earned, LONGEST_WAIT)) throw Failure("The slot earned nothing");
  });
}

// What the game finds around it. Each lasts until the next restart.
void DefineSurroundings(Script& script) {
  script.Define("offline", [](Arguments) { Device::Current().isInternetReachable = false; });
  script.Define("online", [](Arguments) { Device::Current().isInternetReachable = true; });
  script.Define("require-consent", [](Arguments) { Services::ConsentService::Current().isFormRequired = true; });
  script.Define("remote", [](Arguments line) {
    // Removes the key from the line, so that the text that is left is the value alone.
    const std::string key = line.TakeFirst();
    std::string json = line.Text();
    // Scripts write JSON with single quotes: {'a': 1} becomes {"a": 1}. A value can therefore not
    // contain an apostrophe.
    std::ranges::replace(json, '\'', '"');
    Services::RemoteValueService::Current().scriptedValues[key] = json;
  });
}

void DefineBaseSetUps(Script& script) {
  script.Define("set-money", [](Arguments line) { CurrencyManager::Instance()->SetMoney(Whole(line, 0)); });
  script.Define("open-base", [](Arguments line) { BaseAt(line, 0)->UnlockBase(); });
  // Moves on to the next id and wraps round at the end: with 8 bases, 7 is followed by 0. Progress
  // is saved before the restart.
  script.Define("change-room", [](Arguments) {
    GameController::Instance()->SavePlayerData();
    GameData::I()->SetLocalPlayerId((Home()->ownerId + 1) % GameController::STARTING_BASES);
    GameController::Instance()->RestartGame();
  });
  // Initializes the standing base anew at the given level, with the owner it has. The level in the
  // record is set by save-level.
  script.Define("set-level", [](Arguments line) {
    const Ref<PlayerBase> base = BaseAt(line, 0);
    base->Initialize(base->ownerId, base->ownerName, Whole(line, 1));
  });
  script.Define("add-to-collection", [](Arguments line) {
    for (size_t i = 0; i < line.Count(); ++i) GameData::I()->UnlockMogwick(Whole(line, i));
  });
  // Unlocks what any level in the table requires, not just the next one.
  script.Define("collect-for-rebirths", [](Arguments) {
    for (const auto& level : GameConfig::I()->baseDatas.baseDatas) {
      for (const int id : level.mogwickRequirements) GameData::I()->UnlockMogwick(id);
    }
  });
  script.Define("save-level", [](Arguments line) { GameData::I()->SetCurrentBaseLevel(Whole(line, 0)); });
  // The first word is the base and the others are creature ids, one for each empty slot. The slot
  // is asked for again each time, because the creature before has taken one. If the base fills up,
  // those already placed stay.
  script.Define("put-creatures", [](Arguments line) {
    const Ref<PlayerBase> base = BaseAt(line, 0);
    for (size_t i = 1; i < line.Count(); ++i) {
      if (!base->GetEmptySlot()) throw Failure("The base is full");
      base->SpawnMogwick(base->GetEmptySlot(), Whole(line, i));
    }
  });
}

Ref<SceneObject> ObjectCalled(const std::string& name) {
  const auto found = Sight::ActiveObjects(name);
  if (found.empty()) throw Failure("There is no active " + name);
  // If several objects have the name, the first one found is used, which need not be the nearest.
  return found.front();
}

Ref<BasePlayerController> Summon(Vec2 place) {
  // The character at the end of the list, so each call moves the same one. This counts on the
  // player not being last.
  const Ref<BasePlayerController> opponent = GameController::Instance()->players.back();
  opponent->GetObject()->SetActive(false);  // So that no wall is in its way.
  opponent->GetObject()->SetPosition(place);
  opponent->GetObject()->SetActive(true);
  return opponent;
}

void DefineCharacterSetUps(Script& script) {
  script.Define("give-booster", [](Arguments line) {
    GameData::I()->SetBoosterAmount(ParseEnum<BoosterType>(line.Word(0)).value(), Whole(line, 1));
    // Sent after the amount is set, so that whoever listens reads the new one.
    EventDispatcher::Instance()->Dispatch(GameEvent::UNLOCK_BOOSER);
  });
  script.Define("equip-pet", [](Arguments line) {
    // The record and the running game are told separately.
    GameData::I()->SetCurrentEquippedPet(Whole(line, 0));
    GameController::Instance()->ChangePet(Whole(line, 0));
  });
  script.Define("dismiss-opponents", [](Arguments) {
    for (const auto& character : GameController::Instance()->players) {
      // Only characters that are not the player's are switched off. They stay in the list, so a
      // later summons can bring the last one back.
      if (!character.As<PlayerController>()) character->GetObject()->SetActive(false);
    }
  });
  // The place is an offset from the named object: its name, then x and y.
  script.Define("summon-opponent", [](Arguments line) {
    Summon(ObjectCalled(line.Word(0))->Position() + Vec2(line.Number(1), line.Number(2)));
  });
  script.Define("summon-thief", [](Arguments line) {
    const Ref<MogwickEntity> loot = Home()->slots.at(Whole(line, 0))->currentMogwick;
    if (!loot) throw Failure("The slot is empty");
    // The opponent is put on the creature's own position first, and then interacts with it from
    // there.
    loot->Interact(Summon(loot->Position()));
  });
}

void DefineCharacterChecks(Script& script) {
  // The lookup is the whole check, as it throws when nothing is found.
  script.Define("expect-object", [](Arguments line) { ObjectCalled(line.Word(0)); });
  script.Define("expect-no-object", [](Arguments line) {
    if (!Sight::ActiveObjects(line.Word(0)).empty()) throw Failure("There is an active " + line.Word(0));
  });
  script.Define("expect-near", [](Arguments line) {
    const float distance = DistanceTo(ObjectCalled(line.Word(0))->Position());
    if (distance > line.Number(1)) throw Failure("It is " + ToText(distance) + " away");
  });
  script.Define("expect-at", [](Arguments line) {
    if (DistanceTo(Vec2(line.Number(0), line.Number(1))) > line.Number(2))
      throw Failure("The player is at " + ToText(Me()->Position()));
  });
  script.Define("expect-carrying", [](Arguments line) {
    const bool carrying = Me()->isCarrying;
    // Any word other than yes stands for empty hands.
    if (carrying != (line.Word(0) == "yes"))
      throw Failure(carrying ? "The player carries" : "The player's hands are empty");
  });
  script.Define("expect-creatures", [](Arguments line) {
    const auto held = std::ranges::count_if(BaseAt(line, 0)->slots, [](auto slot) { return slot->HoldsMogwick(); });
    if (held != Whole(line, 1)) throw Failure(fmt::format("The base holds {}", held));
  });
}

void DefineBelongingChecks(Script& script) {
  // Exact equality, with the actual value in the message. The handlers below copy this helper,
  // because it is gone once this function returns.
  const auto expect = [](const auto& actual, const auto& wanted) {
    if (actual != wanted) throw Failure(fmt::format("It is {}", actual));
  };
  script.Define("expect-money", [=](Arguments line) { expect(Money(), Whole(line, 0)); });
  script.Define("expect-boosters", [=](Arguments line) {
    expect(GameData::I()->GetBoosterAmount(ParseEnum<BoosterType>(line.Word(0)).value()), Whole(line, 1));
  });
  script.Define("expect-wearing",
                [=](Arguments line) { expect(Me()->GetESpine()->GetSkeleton()->SkinName(), line.Word(0)); });
  script.Define("expect-pet", [=](Arguments line) {
    // Asset names begin with the folder, which the script leaves out: cat is compared as pets/cat.
    expect(FindInScene<PetController>()->eSpine->SkeletonDataAsset().Name(), "pets/" + line.Word(0));
  });
}

void DefineProgressChecks(Script& script) {
  struct Note {
    int money = 0;
    std::string progress;
  };
  // Shared by the three handlers below, which outlive this function. Until note-progress has run
  // it holds no money and an empty text, so expect-richer would pass with any money at all.
  const auto note = std::make_shared<Note>();
  script.Define("note-progress", [note](Arguments) { *note = {Money(), DescribeProgress()}; });
  script.Define("expect-richer", [note](Arguments) {
    // Having just as much as before counts as a failure too.
    if (Money() <= note->money) throw Failure("The player has gained no money");
  });
  script.Define("expect-same-progress", [note](Arguments) {
    if (DescribeProgress() != note->progress) throw Failure("It was " + note->progress + "; now " + DescribeProgress());
  });
  script.Define("expect-time-scale", [](Arguments line) {
    if (Time::Scale() != line.Number(0)) throw Failure("The time scale is " + std::to_string(Time::Scale()));
  });
  script.Define("expect-lock", [](Arguments line) {
    // An open base counts as 0 seconds left. Expecting 60 accepts 57 to 63, and expecting 0 also
    // accepts a lock with up to 3 seconds to go.
    const float left = Home()->IsLocked() ? Home()->LockTimeRemaining() : 0;
    if (std::abs(left - line.Number(0)) > LOCK_TOLERANCE) throw Failure(fmt::format("The lock has {} s left", left));
  });
  script.Define("expect-outside", [](Arguments line) {
    if (IsPlayerInside(BaseAt(line, 0))) throw Failure("The player is inside the base");
  });
  script.Define("expect-inside", [](Arguments line) {
    if (!IsPlayerInside(BaseAt(line, 0))) throw Failure("The player is outside the base");
  });
}

}  // namespace

// The actions keep a reference to the player, so it must live as long as the script may run them.
void DefineGameCommands(Script& script, Player& player) {
  DefineActions(script, player);
  DefineSurroundings(script);
  DefineBaseSetUps(script);
  DefineCharacterSetUps(script);
  DefineBelongingChecks(script);
  DefineProgressChecks(script);
  DefineCharacterChecks(script);
}

}  // namespace Playtest
