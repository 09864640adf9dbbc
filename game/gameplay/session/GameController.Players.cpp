/*
 * Fills the bases with characters: the local player, an opponent for each other base, and the pet.
 * Ownership runs through ids: a base's `ownerId` is copied to the character that moves in, and
 * later lookups compare ids. CreatePlayers therefore sets `localPlayerId` first, since both
 * creation steps tell the player's base from the rest by it. Opponents take their name from the
 * base, then a random skin, then a profile that may replace that skin. The pet needs the local
 * player to exist already.
 */
#include "game/gameplay/session/GameController.h"

#include <algorithm>

#include "app/gameplay/ePool.h"
#include "app/monitor/GameData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraFollow.h"
#include "game/gameplay/ai/AIPlayerController.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/utils/Extensions.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr Vec2 PLAYER_START_OFFSET{-1, -1};  // From the base.
constexpr Vec2 PET_START_OFFSET{-1, 0};      // From the player.
constexpr float PET_START_SCATTER = 0.5f;

// Never the player's own skin, and no skin twice for as long as there are others.
std::vector<std::string> GetRandomAISkins(size_t aiCount) {
  const CharacterDatas& skins = GameConfig::I()->characterDatas;
  const auto equipped = skins.GetSkinDataByIndex(GameData::I()->EquippedSkinID());
  std::vector<std::string> available;
  for (const CharacterDatas::Data& skin : skins.characterDatas) {
    // When the equipped skin isn't found, no skin is held back except those without a name.
    if (!skin.skinName.empty() && !(equipped && skin.skinName == equipped->skinName))
      available.push_back(skin.skinName);
  }
  // Leaving here also protects the filling loop below, which needs at least one skin to pick from.
  if (available.empty()) {
    Log::Warning("GameController: Không có skin nào available cho AI!");
    return {};
  }
  // Starting from a shuffled copy makes the first picks distinct. With 3 skins for 5 opponents,
  // all 3 are used and 2 random repeats follow; with 6 skins for 2, the resize keeps the first 2.
  std::vector<std::string> picked = Extensions::Shuffled(available);
  while (picked.size() < aiCount) picked.push_back(Random::Pick(available));
  picked.resize(aiCount);
  return picked;
}

void ApplyPersonality(const AIPlayersData::AIPlayerProfile& profile, AIPlayerController& opponent) {
  opponent.aiPlayerType = profile.type;
  opponent.aggressiveness = profile.aggressiveness;
  opponent.greediness = profile.greediness;
  opponent.defenseParam = profile.defenseParam;
  opponent.baseSpeed = profile.baseSpeed;
  opponent.carrySpeedMultiplier = profile.carrySpeedMultiplier;
  opponent.detectionRange = profile.detectionRange;
  opponent.decisionInterval = profile.decisionInterval;
  opponent.reactionTime = profile.reactionTime;
  opponent.angerDecayRate = profile.angerDecayRate;
  opponent.angerDecayDelay = profile.angerDecayDelay;
  opponent.upgradePriority = profile.upgradePriority;
  opponent.SHOPPING_COOLDOWN = profile.shoppingCooldown;
}

// Opponents past the end of the table share its last profile.
void ApplyProfile(size_t index, Ref<BasePlayerController> character, PlayerBase& base) {
  const auto& profiles = GameConfig::I()->aiPlayersData.profiles;
  // With an empty table, `size() - 1` below would wrap round to a huge index.
  if (profiles.empty()) return;
  // With 3 profiles, opponent 5 gets min(5, 2), the last one.
  const AIPlayersData::AIPlayerProfile& profile = profiles[std::min(index, profiles.size() - 1)];
  if (!profile.skinNameOverride.empty()) character->ChangeCharacter(profile.skinNameOverride);
  character->money = profile.startingMoney;
  // Skin and money apply to whatever character was made, but the personality only to one that is
  // an AIPlayerController.
  if (const auto opponent = character.As<AIPlayerController>()) ApplyPersonality(profile, *opponent);

  // Initialized a second time to bring in the profile's level; the id and name are passed back
  // unchanged.
  base.Initialize(base.ownerId, base.ownerName, profile.baseLevel);
  base.cashMultiplier = profile.cashMultiplier;
  base.RefreshUI();
}

void MoveIn(BasePlayerController& character, const PlayerBase& base) {
  character.playerName = base.ownerName;
  character.playerId = base.ownerId;
}

}  // namespace

Ref<BasePlayerController> GameController::GetPlayer(int playerId) const {
  for (const Ref<BasePlayerController>& character : players) {
    // Entries can be null and are skipped; with a duplicate id the first match wins.
    if (character && character->playerId == playerId) return character;
  }
  return nullptr;
}

Ref<PlayerBase> GameController::GetPlayerBase(int playerId) const {
  for (const Ref<PlayerBase>& base : playerBases) {
    if (base && base->ownerId == playerId) return base;
  }
  return nullptr;
}

Ref<PlayerController> GameController::GetLocalPlayer() const { return GetPlayer(localPlayerId).As<PlayerController>(); }

std::vector<Ref<PlayerBase>> GameController::BasesOtherThan(int ownerId) const {
  // Filters a copy, so `playerBases` stays whole and the remaining bases keep their order.
  std::vector<Ref<PlayerBase>> others = playerBases;
  std::erase_if(others, [&](const Ref<PlayerBase>& base) { return !base || base->ownerId == ownerId; });
  return others;
}

Ref<SceneObject> GameController::GetRandomUniqueDestination() {
  std::vector<Ref<SceneObject>> unused = listDestinationTemp;
  std::erase_if(unused, [&](const Ref<SceneObject>& point) { return usedDestinations.contains(point); });
  // Null once every point has been handed out; nothing here puts a point back.
  if (unused.empty()) return nullptr;
  return *usedDestinations.insert(Random::Pick(unused)).first;
}

void GameController::CreatePlayers() {
  localPlayerId = GameData::I()->LocalPlayerId();
  CreateLocalPlayer();
  CreateOpponents();
}

void GameController::CreateLocalPlayer() {
  const Ref<PlayerBase> base = GetLocalPlayerBase();
  if (!base || !playerTemplate) return;
  const Ref<SceneObject> object = playerTemplate.Instantiate(playerContainer, base->Position() + PLAYER_START_OFFSET);
  // The camera follows the new object whether or not it carries a PlayerController.
  if (camera2D) camera2D->AddTarget(object);
  if (const auto player = object->Get<PlayerController>()) {
    MoveIn(*player, *base);
    players.push_back(player);
  }
}

void GameController::CreateOpponents() {
  const std::vector<Ref<PlayerBase>> bases = BasesOtherThan(localPlayerId);
  const std::vector<std::string> names = Extensions::GetRandomPopularNames(static_cast<int>(bases.size()));
  // Naming comes before the template check, so the bases get their owners' names even if no
  // opponent can be made. It also has to precede MoveIn, which copies the name from the base.
  for (size_t i = 0; i < names.size(); ++i) bases[i]->Initialize(bases[i]->ownerId, names[i]);
  if (!aiPlayerTemplate || bases.empty()) return;

  const std::vector<std::string> skins = GetRandomAISkins(bases.size());
  size_t index = 0;
  for (const Ref<PlayerBase>& base : bases) {
    const auto character = aiPlayerTemplate.Instantiate(playerContainer, base->Position())->Get<BasePlayerController>();
    if (!character) continue;
    MoveIn(*character, *base);
    // With no skins available the opponent keeps the template's look.
    if (index < skins.size()) character->ChangeCharacter(skins[index]);
    // Runs after the random skin so that the profile's override wins. The index grows only for
    // characters really made, so a skipped base uses up no skin or profile.
    ApplyProfile(index++, character, *base);
    players.push_back(character);
  }
}

void GameController::CreatePet() {
  const int id = GameData::I()->CurrentEquippedPet();
  const Ref<PlayerController> player = GetLocalPlayer();
  // A negative id means no pet is equipped.
  if (id < 0 || !player) return;
  _petControl = PoolServer::I()->Pool<PetController>(ToText(ePool::Pet));
  if (!_petControl) return;
  // For a player at (5, 2) the pet appears within 0.5 of (4, 2), a little to one side.
  _petControl->GetObject()->SetPosition(player->Position() + Random::InsideUnitCircle() * PET_START_SCATTER +
                                        PET_START_OFFSET);
  _petControl->SetSkin(id);
  _petControl->CanFollow = true;
  _petControl->CharacterFollow = player->GetObject();
}

void GameController::ChangePet(int idPet) {
  if (idPet < 0) return Log::Warning("GameController: Cannot change pet - no pet controller found!");
  // CreatePet works from the saved id, so the requested skin is set afterwards. If that saved id
  // is negative no pet is made, and the call changes nothing.
  if (!_petControl) CreatePet();
  if (_petControl) _petControl->SetSkin(idPet);
}

void GameController::SetName(const std::string& name) {
  if (const auto base = GetLocalPlayerBase()) base->Initialize(base->ownerId, name);
  const Ref<PlayerController> player = GetLocalPlayer();
  // Without a local player only the base is renamed, and the name is not saved.
  if (!player) return;
  player->playerName = name;
  player->UpdateName();
  GameData::I()->SetPlayerName(name);
}

void GameController::RandomPlayerBasePlayer() {
  const int newId = Random::Range(0, STARTING_BASES);
  // Only the saved id changes here; the `localPlayerId` field keeps its value until CreatePlayers
  // reads the saved one.
  GameData::I()->SetLocalPlayerId(newId);
  const std::vector<Ref<PlayerBase>> bases = Extensions::Shuffled(BasesOtherThan(newId));
  auto next = bases.begin();
  for (const Ref<BasePlayerController>& character : players) {
    // The iterator advances with each assignment, so no base is given to two characters; those
    // left when the bases run out keep their id.
    if (character && character->playerId != newId && next != bases.end()) character->playerId = (*next++)->ownerId;
  }
}

}  // namespace Kettlemoor::GamePlay
