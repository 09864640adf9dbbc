#pragma once

#include "GameTest.h"
#include "app/monitor/GameData.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/gameplay/player/CharacterTemplates.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/GameController.h"

namespace Kettlemoor {

// The running game with the player out in an empty street, and the opponents switched off until a test wants one.
class CharacterTest : public GameTest {
 protected:
  static constexpr Vec2 STREET{-16, 1.5f};

  // A character with no will of its own.
  class Puppet : public BasePlayerController {
    void HandleInput() override {}
  };

  void SetUp() override;

  // It stands in for the first opponent, whose base it owns.
  Ref<Puppet> AddPuppet(Vec2 offsetFromPlayer);
  Ref<BasePlayerController> Opponent() const { return game->players.at(1); }
  Ref<Slot> Stock(Ref<PlayerBase> base);  // One more creature.
  Ref<Slot> StockOpponent() { return Stock(game->GetPlayerBase(Opponent()->playerId)); }

  Ref<GameController> game;
  Ref<PlayerController> player;
};

}  // namespace Kettlemoor
