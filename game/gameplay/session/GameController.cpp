/*
 * Runs the session from the first start to the teardown. OnStart prepares or inspects the record,
 * then InitializeGame sets up the bases, characters and pet, and StartGame sets the clock and
 * loads the saved state into them. RestartGame empties the room and goes through the same setup
 * again, so the player's creatures return from the record. The order matters throughout:
 * inspection comes before loading, and slot locks are settled before creatures are placed. While
 * _gameActive is set, the clock advances and OnDestroy saves.
 */
#include "game/gameplay/session/GameController.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioEvent.h"
#include "app/gameplay/GameEvent.h"
#include "app/monitor/GameData.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavSurface.h"
#include "engine/platform/Alert.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/gameplay/base/PlayerBase.h"
#include "game/gameplay/base/Slot.h"
#include "game/gameplay/data/GameConfig.h"
#include "game/gameplay/mogwick/MogwickEntity.h"
#include "game/gameplay/mogwick/MogwickSpawner.h"
#include "game/gameplay/pet/PetController.h"
#include "game/gameplay/player/PlayerController.h"
#include "game/gameplay/session/CurrencyManager.h"
#include "game/gameplay/session/SaveInspection.h"
#include "game/ui/Feedback.h"
#include "game/ui/hud/UIManager.h"
#include "sdk/analytics-platform/remote/RemoteConfigInstance.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/pooling/PoolServer.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr float FIRST_BANNER_DELAY = 3;

// Holds the one registered controller, shared by Instance, OnCreate and OnDestroy.
struct Live {
  Ref<GameController> instance;
};

// The multiplier is not saved; it follows from the level.
float MultiplierOfLevel(int level) {
  // Adds up the gains of the rows from level 2 to the given one. If rows 2 and 3 give 0.5 each,
  // level 3 yields 1 + 0.5 + 0.5 = 2, and level 1 stays at 1.
  float multiplier = 1;
  for (const BaseDatas::BaseData& row : GameConfig::I()->baseDatas.baseDatas) {
    if (row.level < 2 || row.level > level) continue;
    float gain = 0;
    for (const BaseDatas::BaseReward& reward : row.baseRewards) {
      // Assigned rather than added, so the last MultiCash reward of a row counts.
      if (reward.baseRewardType == BaseRewardType::MultiCash) gain = reward.value;
    }
    multiplier += gain;
  }
  return multiplier;
}

// Takes creatures that are being carried, ride the carpet or walk to a base. Those standing in a
// slot are left to RemoveAllMogwicks, which ClearRoom calls afterwards.
void PoolMovingCreatures() {
  for (const Ref<MogwickEntity>& creature : FindAllInScene<MogwickEntity>()) {
    const MogwickEntityState state = creature->currentState;
    const bool carried = state == MogwickEntityState::BeingStolen;
    if (!carried && state != MogwickEntityState::MovingOnCarpet && !creature->isMovingToBase) continue;

    Log::Info("<color=red>🗑️ Destroying moving mogwick: {} (State: {})</color>", creature->Name(), ToText(state));
    // Or emptying the victim's base would destroy an object that belongs to the pool.
    if (carried && creature->originalSlot) creature->originalSlot->ForgetMogwick();
    creature->StopMovement();
    if (PoolServer::IsInstanceValid()) {
      PoolServer::I()->ReturnPool(creature, 0, true);
    } else {
      DestroyImmediate(creature->GetObject());
    }
  }
}

}  // namespace

Ref<GameController> GameController::Instance() {
  // A reference, so that the object found or created below is stored for later calls.
  Ref<GameController>& instance = PerRun<Live>().instance;
  if (!instance) instance = FindOrCreateInScene<GameController>();
  return instance;
}

void GameController::OnCreate() {
  Ref<GameController>& instance = PerRun<Live>().instance;
  // A second controller leaves before the base class is set up. If Instance has already registered
  // this very object, the setup goes on.
  if (instance && instance != this) return DiscardDuplicate(Self());
  instance = this;
  Self().KeepAcrossScenes();
  GameManager::OnCreate();
  if (!walkableSurface) walkableSurface = FindInScene<NavSurface>();
}

void GameController::OnStart() {
  GameManager::OnStart();
  OnShowToastWarning.Add([](const std::string& text) { ShowToast(text, ToastItemType::Warning); });

  const auto data = GameData::I();
  Log::Info("<color=magenta>🎮 GameController Start - Data before init: OwnedMogwicks={}, MoneyGenerated={}</color>",
            data->OwnedMogwickIds().Count(), data->MogwickMoneyGenerated().Count());
  // Despite its name, the flag is true once the defaults have been granted, because
  // GrantFirstRunDefaults sets it.
  if (data->FirstOpen()) {
    Log::Info("<color=magenta>🎮 Returning player - loading existing data</color>");
    // Has to precede InitializeGame, whose load may drop entries and then saves the result.
    if (!playerBases.empty() && playerBases[0]) InspectSave(static_cast<int>(playerBases[0]->slots.size()));
  } else {
    GrantFirstRunDefaults();
  }
  InitializeGame();

  UIManager::I()->Initialize();
  if (!data->IsBoosterUnlocked(BoosterType::Shield)) {
    data->UnlockBooster(BoosterType::Shield);
    UIManager::I()->UpdateVisualAllBooster();
    DispatchEvent(this, GameEvent::UNLOCK_BOOSER);
  }
  // The banner's three seconds count from the moment this callback runs, not from OnStart.
  const auto startAds = [this] {
    SetupAds();
    CallLater("ShowFirstBanner", FIRST_BANNER_DELAY, [this] { ShowBanner(false); });
  };
  RemoteConfigInstance::TryCall({this, startAds});
}

void GameController::GrantFirstRunDefaults() {
  Log::Info("<color=magenta>🎮 First time opening game - initializing defaults</color>");
  const GameData::Transaction transaction;
  const auto data = GameData::I();
  data->SetFirstOpen(true);
  // Makes the skin worn at the start count as unlocked.
  data->UnlockedSkins().push_back(data->EquippedSkinID());
  // StartGame derives the game time from this moment, so it has to be set before InitializeGame.
  data->SetGameStartTime();
  for (const PetDatas::PetData& pet : GameConfig::I()->petDatas.petDatas) {
    if (pet.currencyUnlockItem == CurrencyUnlockItem::None) data->ListUnlockPet().push_back(pet.id);
  }
  CurrencyManager::Instance()->SetMoney(STARTING_MONEY);
  data->SetLocalPlayerId(Random::Range(0, STARTING_BASES));
}

void GameController::InitializeGame() {
  InitializePlayerBases();
  // The characters must exist before StartGame, which copies the wallet's money to the local
  // player.
  CreatePlayers();
  CreatePet();
  StartGame();
  AudioController::PlayBGM(AudioEvent::BGM_IN_GAME);
}

void GameController::InitializePlayerBases() {
  if (playerBases.empty()) return Log::Warning("GameController: PlayerBases list is null or empty!");
  const auto data = GameData::I();
  const int count = static_cast<int>(playerBases.size());
  // With 8 bases the ids 0 to 7 are valid; another value in the record is replaced by a new draw.
  if (data->LocalPlayerId() < 0 || data->LocalPlayerId() >= count) {
    data->SetLocalPlayerId(Random::Range(0, STARTING_BASES));
    const Log::Audible audible;
    Log::Info("🎯 Set LocalPlayerId to {} (valid range: 0-{})", data->LocalPlayerId(), count - 1);
  }

  const int level = data->CurrentBaseLevel();
  // The index serves as the owner's id, so a null base is skipped without shifting the others.
  // Index 0 becomes "Player 1".
  for (int i = 0; i < count; ++i) {
    const Ref<PlayerBase>& base = playerBases[i];
    const std::string name = fmt::format("Player {}", i + 1);
    if (!base) {
      Log::Warning("PlayerBase at index {} is null!", i);
    } else if (i == data->LocalPlayerId()) {
      base->Initialize(i, name, level);
      base->SetCashMultiplier(MultiplierOfLevel(level));
      base->SetLockDuration(data->BaseLockDuration());
      Log::Info("🏠 Assigned LOCAL PlayerBase ID {} with level {}", i, level);
    } else {
      base->Initialize(i, name);
      Log::Info("🏠 Assigned AI PlayerBase ID {} with default level", i);
    }
  }
  Log::Info("✅ Initialized {} PlayerBases with IDs (Local player level: {})", count, level);
}

void GameController::StartGame() {
  _gameActive = true;
  const auto firstStart = GameData::I()->GetGameStartDateTime();
  // Counts the time the game was closed as well: a first start 90 seconds ago gives 90. Without a
  // saved start the count begins at zero.
  _gameTime = firstStart ? DateTime::Now().SecondsSince(*firstStart) : 0;
  if (_gameTime < 0) {
    Log::Alert("The clock is set to before the first start, so the game's time counts from zero.");
    _gameTime = 0;
  }
  if (mogwickSpawner) mogwickSpawner->ResetAllTimers();
  for (const Ref<PlayerBase>& base : playerBases) {
    if (!base) continue;
    // RestoreSlot refuses locked slots, so the locks have to be settled before LoadPlayerData.
    base->UpdateSlotLockStates();
    Log::Info("<color=cyan>Ensured base {} has properly initialized slot states</color>", base->ownerName);
  }
  LoadPlayerData();
}

void GameController::LoadPlayerData() {
  Log::Info("<color=purple>📥 Starting LoadPlayerData...</color>");
  SetName(GameData::I()->PlayerName());
  if (const auto wallet = CurrencyManager::Instance()) {
    wallet->LoadAllCurrencies();
    // DetermineWinner compares the characters' own money, so the wallet's balance is copied over.
    if (const auto player = GetLocalPlayer()) player->money = wallet->GetMoney();
  }
  LoadPlayerBaseData();
  Log::Info("<color=purple>📥 Finished LoadPlayerData</color>");
}

void GameController::OnUpdate() {
  if (_gameActive) _gameTime += Time::Delta();
}

// Follows the steps of InitializeGame after clearing the room, but leaves out starting the music
// and resets parts of the interface in between.
void GameController::RestartGame() {
  ClearRoom();
  _gameActive = false;
  // Holds just until StartGame computes the time from the first start again.
  _gameTime = 0;
  Log::Info("<color=yellow>InitializeGame</color>");
  InitializePlayerBases();
  CreatePlayers();
  CreatePet();
  UIManager::I()->ResetPlayerComponents();
  StartGame();
  UIManager::I()->ResetWaypointIndicator();
}

// Ends what is in motion before removing what stands still. The carrying check needs the player
// alive, and moving creatures must leave their original slots before the bases are emptied.
void GameController::ClearRoom() {
  if (mogwickSpawner) mogwickSpawner->StopAllMovements();
  if (const auto player = GetLocalPlayer(); player && player->isCarrying) {
    AudioController::PlayBGM(AudioEvent::BGM_IN_GAME);  // The steal ends here, and its music with it.
  }
  PoolMovingCreatures();
  // The list is emptied before the first character is destroyed, so code that looks into it
  // meanwhile finds no destroyed ones.
  for (const Ref<BasePlayerController>& character : std::exchange(players, {})) {
    if (character) DestroyImmediate(character->GetObject());
  }
  if (_petControl) DestroyImmediate(_petControl->GetObject());
  // Lets GetRandomUniqueDestination hand out the same places in the next room.
  usedDestinations.clear();
  for (const Ref<PlayerBase>& base : playerBases) {
    if (!base) continue;
    base->RemoveAllMogwicks();
    base->LockBase();
  }
}

void GameController::EndGame() {
  _gameActive = false;
  const Ref<BasePlayerController> winner = DetermineWinner();
  Log::Info(winner ? "Game Over! Winner: " + winner->playerName : "Game Over! No winner.");
}

Ref<BasePlayerController> GameController::DetermineWinner() const {
  Ref<BasePlayerController> richest;
  for (const Ref<BasePlayerController>& character : players) {
    // The comparison is strict, so a tie goes to the earlier character and nobody wins with zero:
    // 500, 800, 800 gives the second, and all zeros give null.
    if (character && character->money > (richest ? richest->money : 0)) richest = character;
  }
  return richest;
}

void GameController::OnDestroy() {
  Log::Info("<color=red>🔥 GameController OnDestroy called</color>");
  if (_gameActive) {
    Log::Info("<color=red>🔥 Game is active, saving player data before destroy</color>");
    // Called directly, since SavePlayerDataAsync would wait for another frame.
    SavePlayerData();
  } else {
    Log::Info("<color=red>🔥 Game is not active, skipping save on destroy</color>");
  }
  // A duplicate discarded by OnCreate must not take the buttons away from the registered
  // controller.
  if (PerRun<Live>().instance == this && UIManager::IsInstanceValid()) {
    UIManager::I()->UnregisterEvents();
    UIManager::I()->RemoveButtons();
  }
  GameManager::OnDestroy();
}

}  // namespace Kettlemoor::GamePlay
