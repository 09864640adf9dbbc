/*
 * Assembles the playing scene around one GameController. The session receives functions that make
 * characters rather than finished ones, then BuildWorld fills in its map, bases and camera; the
 * pools, emotes, screens and toasts follow.
 */
#include "game/scenes/GameScene.h"

#include "app/gameplay/ePool.h"
#include "app/toast/ToastManager.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/emote/EmojiManager.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/session/GameController.h"
#include "game/scenes/BoosterTemplates.h"
#include "game/scenes/CharacterTemplates.h"
#include "game/scenes/MogwickTemplate.h"
#include "game/scenes/OpponentTemplate.h"
#include "game/scenes/World.h"
#include "game/ui/GameScreens.h"
#include "sdk/pooling/PoolSubServer.h"

namespace Kettlemoor {
namespace {

constexpr int CREATURES_READY = 16;  // Enough for the carpet; the bases' stock is made on demand.

// Each pool makes its objects with the listed function. Only creatures ask for a starting stock;
// the other entries leave CountStartSpawn at its default.
void MakePools() {
  SceneObject::Create("Pools")->Add<PoolSubServer>()->SO.Entries = {
      {.Key = ToText(ePool::MogwickEntity), .Templates = {MakeMogwick}, .CountStartSpawn = CREATURES_READY},
      {.Key = ToText(ePool::Pet), .Templates = {MakePet}},
      {.Key = ToText(ePool::ShieldBreak), .Templates = {MakeShieldBreak}},
  };
}

}  // namespace

void BuildGameScene() {
  // The configuration comes first, because MakeMogwick reads GameConfig::I() and the creature pool
  // asks for 16 of them.
  MakeGameConfig();
  const auto session = SceneObject::Create("GameController")->Add<GameController>();
  session->playerContainer = SceneObject::Create("Characters");
  session->playerTemplate = MakePlayer;
  session->aiPlayerTemplate = MakeOpponent;
  BuildWorld(*session);
  MakePools();
  MakeEmojiManager();

  BuildGameScreens();
  MakeToastManager();
}

}  // namespace Kettlemoor
