#pragma once

#include "game/scenes/CharacterTemplates.h"
#include "game/support/WorldTest.h"

namespace Kettlemoor {

// The running game with the player out in an empty street.
class CharacterTest : public WorldTest {
 protected:
  static constexpr Vec2 STREET{-16, 1.5f};

  // A character with no will of its own.
  class Puppet : public BasePlayerController {
    void HandleInput() override {}
  };

  void SetUp() override;

  // It stands in for the rival, whose base it owns.
  Ref<Puppet> AddPuppet(Vec2 offsetFromPlayer);
  Ref<Slot> Stock(Ref<PlayerBase> base);  // With one creature.

  Ref<PlayerController> player;
};

}  // namespace Kettlemoor
