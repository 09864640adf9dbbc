/*
 * Prepares a quiet street for the character tests and supplies them with puppets and stocked
 * slots.
 */
#include "game/support/CharacterTest.h"

#include "game/scenes/CharacterTemplates.h"

namespace Kettlemoor {

void CharacterTest::SetUp() {
  WorldTest::SetUp();
  player = Me();
  // Stopped before the creatures are cleared, so that it can't bring new ones.
  Session()->mogwickSpawner->GetObject()->SetActive(false);
  for (const auto& creature : FindAllInScene<MogwickEntity>()) Destroy(creature->GetObject());
  Teleport(player, STREET);
}

Ref<CharacterTest::Puppet> CharacterTest::AddPuppet(Vec2 offsetFromPlayer) {
  const auto puppet = Spawn<Puppet>([&](Puppet& each) {
    MakeCharacterParts(each);
    each.playerId = RIVAL;
    each.GetObject()->SetPosition(player->Position() + offsetFromPlayer);
  });
  // Lets the puppet start up before a test uses it.
  Step(2);
  return puppet;
}

Ref<Slot> CharacterTest::Stock(Ref<PlayerBase> base) {
  Put(base, 0, 1);
  Step(3);
  return base->slots[0];
}

}  // namespace Kettlemoor
