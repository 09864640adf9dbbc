/*
 * Writes a base and a list of creatures into the records before the game starts, then keeps
 * references to the session, the player and the base that come up. A test calls `StartWith` first,
 * since the three references are unset until then.
 */
#pragma once

#include "app/monitor/GameData.h"
#include "engine/physics/Body.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"
#include "game/support/GameTest.h"

namespace Kettlemoor {

// The game of a returning player.
class OpponentTest : public GameTest {
 protected:
  // Creature ids, from cheap to dear.
  static constexpr int COMMON = 1, GOOD_COMMON = 9, RARE = 10, GOOD_RARE = 14, EPIC = 17, LEGENDARY = 23;

  void StartWith(int baseIndex, const std::vector<int>& creatures) {
    GameData::I()->SetFirstOpen(true);
    GameData::I()->SetLocalPlayerId(baseIndex);
    // The position in the list is the slot: {1, 17} puts creature 1 in slot 0 and creature 17 in
    // slot 1.
    for (int slot = 0; slot < std::ssize(creatures); ++slot) GameData::I()->SetOwnedMogwickId(slot, creatures[slot]);
    StartGame();
    game = GameController::I();
    player = game->GetLocalPlayer();
    home = game->GetLocalPlayerBase();
  }

  static void Place(const Ref<BasePlayerController>& character, Vec2 at) { character->Rb()->Teleport(at); }

  Ref<GameController> game;
  Ref<PlayerController> player;
  Ref<PlayerBase> home;
};

}  // namespace Kettlemoor
