/*
 * Starts the game and at once switches off every character but the player, then offers short ways
 * to place creatures, move characters and change rooms. Whatever restarts the session has to
 * freeze the opponents again.
 */
#pragma once

#include "app/monitor/GameData.h"
#include "engine/physics/Body.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/support/GameTest.h"

namespace Kettlemoor {

// The running game with opponents who stand still, so that only the test acts.
class WorldTest : public GameTest {
 protected:
  static constexpr int RIVAL = 7;  // Never the player's base.

  void SetUp() override { Begin(); }

  void Begin() {
    StartGame();
    FreezeOpponents();
  }
  void Relaunch() {
    Restart();
    Begin();
  }
  // The new base is saved before the session restarts from it, and the step lets the restart
  // finish before the opponents are frozen anew.
  void ChangeRoom(int baseId) {
    GameData::I()->SetLocalPlayerId(baseId);
    Session()->SavePlayerData();
    Session()->RestartGame();
    Step();
    FreezeOpponents();
  }

  static Ref<BasePlayerController> Rival() { return Session()->GetPlayer(RIVAL); }
  static Ref<PlayerBase> RivalBase() { return Session()->GetPlayerBase(RIVAL); }
  static Vec2 PlaceOf(Ref<PlayerBase> base, const char* part) { return base->GetObject()->FindChild(part)->Position(); }

  static Ref<MogwickEntity> Put(Ref<PlayerBase> base, int slot, int id) {
    base->SpawnMogwick(base->slots[slot], id);
    return base->slots[slot]->currentMogwick;
  }
  // The spawner's result is found by comparing the scene before and after the call. The answer is
  // null if nothing new appeared.
  static Ref<MogwickEntity> ReleaseOnCarpet(int id) {
    const auto before = FindAllInScene<MogwickEntity>();
    Session()->mogwickSpawner->SpawnMogwick(id);
    for (const auto& creature : FindAllInScene<MogwickEntity>()) {
      if (std::ranges::count(before, creature) == 0) return creature;
    }
    return nullptr;
  }
  void Teleport(Ref<BasePlayerController> character, Vec2 to) {
    character->Get<Body>()->Teleport(to);
    Step(3);
  }

 private:
  static void FreezeOpponents() {
    for (const auto& character : Session()->players) {
      if (character == Me()) continue;
      // Movement under way is stopped too: the path finder is disabled and the body's velocity
      // cleared.
      character->SetEnabled(false);
      character->Get<NavAgent>()->SetEnabled(false);
      character->Get<Body>()->SetVelocity(Vec2{0});
    }
  }
};

}  // namespace Kettlemoor
