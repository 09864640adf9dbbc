#pragma once

#include <memory>
#include <vector>

#include "sdk/core/SingletonComponent.h"
#include "sdk/mediation/adapters/IMediationAdapter.h"

namespace Kivra::Mediation {

// Starts the ad system once the remote sections are settled: the units, then the networks, then their first loads.
class AdManager : public SingletonComponent<AdManager> {
 public:
  using StartResults = std::vector<std::pair<MediationType, bool>>;  // In the order the networks reported.

  static constexpr float LOAD_DELAY_SUCCESS = 0.25f;
  static constexpr float WAIT_LOADADS_TIMEOUT_SECONDS = 0.5f;

  static void RegisterMediation(MediationType mediationType, std::shared_ptr<IMediationAdapter> adapter);

  // Runs by itself when the fetch has ended. A second finished run would create every unit again.
  void StartInitialization();
  void MediationAdapterInitializeDone(MediationType network, bool isSuccess);

  bool IsMediationAdapterInitialized(MediationType network) const;
  const StartResults& InitedMediation() const { return initedMediation_; }
  bool IsEnableCostCenterS2sBidding() const { return _isEnableCostCenterS2sBidding; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine WaitInitialization(float timeoutSeconds);
  static void CreateAdAdapter();
  static void StartNetworks();
  static Routine LoadInitialAdsRoutine(MediationType network);

  StartResults initedMediation_;
  RoutineHandle initialization_;
  bool _isEnableCostCenterS2sBidding = false;
};

}  // namespace Kivra::Mediation
