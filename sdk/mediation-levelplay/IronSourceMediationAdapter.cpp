/*
 * Brings up the LevelPlay SDK and forwards its impression revenue to tracking. Initialization
 * subscribes to the SDK's answers and starts a routine that waits for a user id and then for the
 * consent form, after which the SDK is configured and started. The SDK's answer is passed to the
 * ad manager, which begins loading ads on success. Impression data is listened to only from that
 * success on.
 */
#include "sdk/mediation-levelplay/IronSourceMediationAdapter.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"
#include "sdk/core/AdjustAdapterWrapper.h"
#include "sdk/core/TrackingManagerWrapper.h"
#include "sdk/core/WenqUtils.h"
#include "sdk/mediation/AdManager.h"
#include "sdk/mediation/MediationLog.h"
#include "sdk/privacy/ConsentManagementPlatform.h"
#include "services/ads/levelplay/LevelPlay.h"

namespace Kivra::Mediation {
namespace {

using Privacy::ConsentManagementPlatform;

constexpr char NAME[] = "IronSourceMediationAdapter";
constexpr float POLL_SECONDS = 0.1f;

// Asked twice, before the SDK starts to enable the test suite and after success to launch it. Both
// the panel switch and a listed device id are required.
bool WantsTestSuite() {
  const auto debug = DebugConfigSDK::Instance();
  return debug->ShowTestingPanel && WenqUtils::IsListed(WenqUtils::GetAdvertisingId(), debug->TestingIDs);
}

// Both callbacks only log, so the outcome of this component does not affect what is reported to
// the ad manager.
AdQuality::InitCallback AdQualitySdkInit() {
  return {[] { MediationLog.Info("[AdQualitySdkInit] adQualitySdkInitSuccess"); },
          [](AdQuality::InitError error, const std::string& message) {
            MediationLog.Error("[AdQualitySdkInit] adQualitySdkInitFailed {} message: {}", error, message);
          }};
}

// Tries the types in the listed order, and whatever matches none of them counts as rewarded. An
// empty format is contained in any text, so it yields banner, the first one tried.
AdTypes TypeOf(const std::string& adFormat) {
  for (const AdTypes type : {AdTypes::banner, AdTypes::interstitial, AdTypes::mrec}) {
    if (IronSourceMediationAdapter::IsAdFormat(adFormat, ToText(type))) return type;
  }
  return AdTypes::rewarded;
}

// A repeated start must not hear everything twice.
template <class NetworkEvent, class Method>
void ListenOnce(NetworkEvent& event, IronSourceMediationAdapter* adapter, Method method) {
  event.Remove(adapter, method);
  event.Add(adapter, method);
}

}  // namespace

void IronSourceMediationAdapter::Register() {
  MediationLog.Info("[Kivra] Register {}", NAME);
  AdManager::RegisterMediation(MediationType::ironSource, std::make_shared<IronSourceMediationAdapter>());
}

IronSourceMediationAdapter::IronSourceMediationAdapter() { MediationLog.Debug("[{}] Create", NAME); }

bool IronSourceMediationAdapter::IsAdFormat(std::string_view adFormat1, std::string_view adFormat2) {
  // The direction matters: "INTER" against "interstitial" is true, while "interstitial" against
  // "INTER" is false.
  return ToLower(adFormat2).find(ToLower(adFormat1)) != std::string::npos;
}

void IronSourceMediationAdapter::Initialize(const MediationConfigSDK& config) {
  _settings = config.LevelPlaySettings;
  MediationLog.Info("[{}] Initialize", NAME);
  // In the editor the SDK is never touched; success is reported at once, from inside this call, so
  // the units must already exist.
  if (Device::Current().isEditor) return Report(true);

  // Subscribed before the start routine runs, so that no answer from the SDK can be missed.
  ListenOnce(LevelPlay::Current().OnInitSuccess, this, &IronSourceMediationAdapter::OnInitSuccess);
  ListenOnce(LevelPlay::Current().OnInitFailed, this, &IronSourceMediationAdapter::OnInitFailed);
  if (_settings.AppKey.empty()) return MediationLog.Error("[{}] App Key is empty", NAME);
  SetUserId();
}

void IronSourceMediationAdapter::SetUserId() { Scheduler::Run(Start(), this); }

Routine IronSourceMediationAdapter::Start() {
  // Limits only the wait for the id: 10 seconds at 0.1 seconds a poll gives roughly 100 tries.
  const float deadline = Time::RealNow() + WaitForSetUserId;
  while (AdjustAdapterWrapper::FirebaseAppInstanceId().empty() && Time::RealNow() < deadline) {
    MediationLog.Info("[{}] Waiting for Firebase App Instance Id", NAME);
    co_await RealSeconds{POLL_SECONDS};
  }
  // Read again because the loop may have ended by timeout. An empty id is logged as an error, but
  // the start still goes ahead with it.
  const std::string userId = AdjustAdapterWrapper::FirebaseAppInstanceId();
  if (userId.empty()) {
    MediationLog.Error("[{}] Firebase App Instance Id is empty", NAME);
  } else {
    MediationLog.Info("[{}] Set User Id: {}", NAME, userId);
  }

  MediationLog.Info("[Kivra] [{}] Wait for SDK initialize", NAME);
  // This wait has no deadline. The consent value is read right after it and handed to the SDK, so
  // starting earlier would pass on an answer the user has not given.
  while (!ConsentManagementPlatform::IsShowConsentFormCompleted()) {
    MediationLog.Info("[Kivra] [{}] Wait for ConsentManagementPlatform.IsShowConsentFormCompleted: {}", NAME, false);
    co_await RealSeconds{POLL_SECONDS};
  }
  StartSdk(userId);
}

void IronSourceMediationAdapter::StartSdk(const std::string& userId) {
  using enum LevelPlayAdFormat;
  LevelPlay& sdk = LevelPlay::Current();
  MediationLog.Info("[Kivra] [{}] Start SDK initialize", NAME);
  // The metadata and the consent are set before the SDK is initialized, so that they apply from
  // its first request.
  if (WantsTestSuite()) sdk.setMetaData("is_test_suite", "enable");
  sdk.setConsent(ConsentManagementPlatform::IsUserConsent());
  sdk.Init(_settings.AppKey, userId, {BANNER, INTERSTITIAL, REWARDED});
  MediationLog.Info("[Kivra] [{}] Set User Id: {}", NAME, userId);
  sdk.validateIntegration();
  AdQuality::Current().Initialize(_settings.AppKey, AdQualitySdkInit());
}

void IronSourceMediationAdapter::OnInitSuccess() {
  LevelPlay& sdk = LevelPlay::Current();
  // Keeps a repeated success from adding a second listener, which would book each impression's
  // revenue twice.
  ListenOnce(sdk.onImpressionDataReadyEvent, this, &IronSourceMediationAdapter::OnImpressionDataReady);
  sdk.shouldTrackNetworkState(true);
  if (WantsTestSuite()) sdk.launchTestSuite();
  Report(true);
}

void IronSourceMediationAdapter::Report(bool isSuccess) {
  // Set before the manager is told, because the manager starts loading in response and may lead to
  // code that asks for this flag.
  isInitialized_ = isSuccess;
  AdManager::I()->MediationAdapterInitializeDone(NetworkType(), isSuccess);
}

void IronSourceMediationAdapter::OnImpressionDataReady(const ImpressionData& impression) {
  // Only a missing revenue is skipped; a reported 0 is still tracked.
  if (!impression.revenue) return;
  OnCallbackOnPaid(*impression.revenue, "USD", impression.adNetwork, impression.mediationAdUnitId,
                   TypeOf(impression.adFormat), impression.placement);
}

void IronSourceMediationAdapter::OnCallbackOnPaid(double revenue, const std::string& currency,
                                                  const std::string& adNetwork, const std::string& adUnit, AdTypes type,
                                                  const std::string& placement) const {
  TrackingManagerWrapper::I()->TrackAdRevenue(NetworkType(), type, revenue, adNetwork, currency, adUnit, placement, 0);
  MediationLog.Info("[{}] Ad paid {} - {}", NAME, adUnit, revenue);
}

void IronSourceMediationAdapter::OnApplicationPause(bool isPaused) {
  LevelPlay::Current().onApplicationPause(isPaused);
}

}  // namespace Kivra::Mediation
