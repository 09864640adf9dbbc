/*
 * Starts the Google Mobile Ads SDK and tells AdManager when that is done. In the editor the SDK is
 * not started and success is reported at once; elsewhere the report waits for the SDK's callback.
 */
#include "sdk/mediation-admob/AdmobMediationAdapter.h"

#include "engine/platform/Device.h"
#include "sdk/mediation/AdManager.h"
#include "sdk/mediation/MediationLog.h"
#include "services/ads/admob/MobileAds.h"

namespace Kivra::Mediation {

void AdmobMediationAdapter::Register() {
  MediationLog.Info("[AdmobMediationAdapter] Register");
  AdManager::RegisterMediation(MediationType::admob, std::make_shared<AdmobMediationAdapter>());
}

AdmobMediationAdapter::AdmobMediationAdapter() { MediationLog.Debug("[AdmobMediationAdapter] Create"); }

void AdmobMediationAdapter::Initialize(const MediationConfigSDK&) {
  if (Device::Current().isEditor) {
    MediationLog.Info("[AdmobMediationAdapter] Initialize");
    return InitializeDone();
  }

  const auto onStarted = [this](const InitializationStatus& status) {
    MediationLog.Info("[AdmobMediationAdapter]: Adapter Initialized");
    // The state of the single adapters is only logged. One that is not ready does not turn the
    // result into a failure.
    for (const auto& [name, adapter] : status.getAdapterStatusMap()) {
      if (adapter.InitializationState == AdapterState::Ready) {
        MediationLog.Info("[AdmobMediationAdapter]: Adapter is initialized and ready.");
      } else {
        MediationLog.Info("[AdmobMediationAdapter]: Adapter is not ready. Description: {}", adapter.Description);
      }
    }
    InitializeDone();
  };
  // Set before the start, so that ad events are raised on the main thread from the beginning.
  MobileAds::Current().RaiseAdEventsOnMainThread = true;
  MobileAds::Initialize({this, onStarted});
}

void AdmobMediationAdapter::Report(bool isSuccess) {
  // The flag is stored first, so AdManager already reads the new state if it asks during the call.
  isInitialized_ = isSuccess;
  AdManager::I()->MediationAdapterInitializeDone(NetworkType(), isSuccess);
}

}  // namespace Kivra::Mediation
