#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/gameplay/GameManager.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/Game.h"

namespace Engine {
class CameraFollow;
class NavSurface;
}  // namespace Engine

namespace Kettlemoor::GamePlay {

class BasePlayerController;
class MogwickSpawner;
class PetController;
class PlayerBase;
class PlayerController;

// Sets up and drives the session: who owns which base, the characters, the clock, and saving the player's base.
// Everything else finds the players and their bases through it.
class GameController : public GameManager {
 public:
  static constexpr int STARTING_MONEY = 1000;
  static constexpr int STARTING_BASES = 4;  // A new player gets one of the first bases.

  // The banner's settings, from the remote configuration.
  struct Statics {
    bool isAllowShowNativeAd = false;
    bool isExpandNativeAd = false;
    bool isExpandNativeAdVer104upper = false;
    float timeTurnOffNativeCollapse = 5;
  };
  static Statics& Static() { return PerRun<Statics>(); }

  static Ref<GameController> Instance();  // Found or created.
  static Ref<GameController> I() { return Instance(); }

  double CurrentGameTime() const { return _gameTime; }  // Seconds since the very first start.
  bool IsGameActive() const { return _gameActive; }
  void RestartGame();  // A room change: new opponents, and the player in the base of `GameData::LocalPlayerId`.
  void ChangePet(int idPet);
  void SetName(const std::string& name);
  void RandomPlayerBasePlayer();

  Ref<BasePlayerController> GetPlayer(int playerId) const;
  Ref<PlayerBase> GetPlayerBase(int playerId) const;
  Ref<PlayerController> GetLocalPlayer() const;
  Ref<PlayerBase> GetLocalPlayerBase() const { return GetPlayerBase(localPlayerId); }
  bool IsLocalPlayer(int playerId) const { return playerId == localPlayerId; }
  Ref<SceneObject> GetRandomUniqueDestination();  // None once all have been handed out.

  void SavePlayerData();
  void GenerateAIMogwicks();
  void DebugCurrentDataState() const;

  void ShowBanner(bool isExpand);
  // One of the two callbacks runs at the end of the frame in which the ad is over, or turns out not to come.
  void ShowInterstitial(Action<> callback, Action<> callbackFail, TrackingParamCustom::Location location);
  void OnInterstitialFinishAction(bool isSuccess, Action<> callback, Action<> callbackFail);
  void OnGameplayStatusAction() { Static().isAllowShowNativeAd = false; }

  Event<const std::string&> OnShowToastWarning;
  int maxPlayers = 8;
  int localPlayerId = 0;
  Ref<NavSurface> walkableSurface;
  Ref<CameraFollow> camera2D;
  Ref<MogwickSpawner> mogwickSpawner;
  Template playerTemplate, aiPlayerTemplate;
  Ref<SceneObject> playerContainer;
  std::vector<Ref<PlayerBase>> playerBases;        // A base's index is its owner's id.
  std::vector<Ref<BasePlayerController>> players;  // The local player first.
  std::vector<Ref<SceneObject>> listDestinationTemp;
  Ref<SceneObject> luckyWheelSpawnPoint;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void GrantFirstRunDefaults();
  void InitializeGame();
  void InitializePlayerBases();
  void StartGame();
  void LoadPlayerData();
  void ClearRoom();
  void EndGame();
  Ref<BasePlayerController> DetermineWinner() const;

  std::vector<Ref<PlayerBase>> BasesOtherThan(int ownerId) const;
  void CreatePlayers();
  void CreateLocalPlayer();
  void CreateOpponents();
  void CreatePet();

  Routine SavePlayerDataAsync();
  void LoadPlayerBaseData();

  void SetupAds();
  Routine CollapseBanner();

  std::set<Ref<SceneObject>> usedDestinations;
  double _gameTime = 0;
  bool _gameActive = false;
  Ref<PetController> _petControl;
  RoutineHandle collapseRoutine_;
};

}  // namespace Kettlemoor::GamePlay
