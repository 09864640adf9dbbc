/*
 * Runs the start of the ad system, from remote settings to the first loaded ads. It waits for the
 * remote sections or a timeout, lets the registered factories create the adapters, and then
 * initializes the configured networks. Each network reports back when it is done, and a success
 * starts two loading passes over its units. The order is essential, since a network may report
 * during its own initialization and its units must exist by then.
 */
#include "sdk/mediation/AdManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "sdk/analytics-platform/remote/DebugConfigSDK.h"
#include "sdk/core/WenqUtils.h"
#include "sdk/mediation/MediationMonitor.h"
#include "sdk/mediation/adapters/AdapterFactoryRegistry.h"
#include "sdk/mediation/adapters/IAdapterFactory.h"
#include "sdk/mediation/controls/AppOpenControl.h"
#include "sdk/mediation/controls/BannerControl.h"
#include "sdk/mediation/controls/InterstitialControl.h"
#include "sdk/mediation/controls/NativeFullscreenControl.h"
#include "sdk/mediation/controls/RewardControl.h"

namespace Kivra::Mediation {
namespace {

// Once this many real seconds have passed, the start goes on with the settings at hand.
constexpr float SECTIONS_TIMEOUT = 10;
// Splits the 0.5 second wait for a unit into five steps of 0.1, so a quick answer is noticed
// early.
constexpr int POLLS_PER_LOAD = 5;

// Kept apart from the manager object, so networks can register through the static method before a
// manager exists.
struct Registry {
  std::map<MediationType, std::shared_ptr<IMediationAdapter>> _registeredMediations;
};

// One format's unit entries, and the control that loads them.
struct Format {
  const char* name = "";
  std::vector<AdTypesSetting> units{};
  void (*load)(const std::string& group, Action<bool> callback, MediationType network) = nullptr;
};

template <class Section, class Control>
Format MakeFormat(const char* name) {
  const auto section = Section::Instance();
  // The lambda captures nothing, which is what lets it convert to the plain function pointer in
  // the format.
  return {name,
          {section->Units.begin(), section->Units.end()},
          [](const std::string& group, Action<bool> callback, MediationType network) {
            Control::I()->LoadByMediationType(group, std::move(callback), network);
          }};
}

Format FormatOf(AdTypes type) {
  switch (type) {
    // These types share one section and one control, so any of them leads to the same list of
    // units.
    case AdTypes::banner:
    case AdTypes::collapsible:
    case AdTypes::native_banner:
    case AdTypes::mrec:
      return MakeFormat<BannerConfigSDK, BannerControl>("Banner");
    case AdTypes::interstitial:
      return MakeFormat<InterstitialConfigSDK, InterstitialControl>("Interstitial");
    case AdTypes::rewarded:
      return MakeFormat<RewardedVideoConfigSDK, RewardControl>("Rewarded");
    case AdTypes::app_open:
      return MakeFormat<AppOpenConfigSDK, AppOpenControl>("AppOpen");
    case AdTypes::native_fullscreen:
      return MakeFormat<NativeFullScreenConfigSDK, NativeFullscreenControl>("NativeFullscreen");
    default:
      // A type without a loader has no units either, so the loading loop never reaches the null
      // function pointer.
      return {};
  }
}

// Loads the network's first unit of the type, or else all those after it, leaving each a moment to answer.
Routine LoadAdTypeSafeRoutine(MediationType network, AdTypes adType, bool loadOnlyFirst) {
  struct LoadState {
    bool isLoading = true;
    bool success = false;
  };
  // Shared with the callback because an answer may come after the routine has moved on or ended,
  // when a local would be gone.
  const auto state = std::make_shared<LoadState>();
  const Action<bool> onLoaded = [state](bool success) { *state = {false, success}; };
  const Format format = FormatOf(adType);

  bool isFirst = true;
  for (size_t index = 0; index < format.units.size(); ++index) {
    const AdTypesSetting& unit = format.units[index];
    if (unit.Mediation != network || !unit.LoadOnStart) continue;
    // True only for the first unit that passed the filter above, so it must stay below that
    // filter. With eligible units A, B and C, the first pass loads A and skips the others; the
    // second skips A and loads B and C.
    if (std::exchange(isFirst, false) != loadOnlyFirst) continue;

    // Raised before the load call, since a callback that answers inside that call would otherwise
    // be overwritten and the full wait spent.
    state->isLoading = true;
    try {
      format.load(unit.Group, onLoaded, network);
    } catch (const std::exception& error) {
      // One unit that cannot load here, such as a native ad off the device, must not cost the others their turn.
      MediationLog.Error("[Kivra] {} - {} unit {} load error: {}", format.name, network, index, error.what());
      continue;
    }
    // Ends at the first answer or after about 0.5 seconds. Running out of polls does not cancel
    // the load; the routine merely stops waiting for it.
    for (int poll = 0; state->isLoading && poll < POLLS_PER_LOAD; ++poll) {
      co_await Seconds{AdManager::WAIT_LOADADS_TIMEOUT_SECONDS / POLLS_PER_LOAD};
    }
    if (!state->success) continue;
    MediationLog.Info("[Kivra] {}{} - {} unit {} loaded", loadOnlyFirst ? "First " : "", format.name, network, index);
    co_await Seconds{AdManager::LOAD_DELAY_SUCCESS};
  }
}

// Needs all three: debugging enabled, this device listed, and test ids switched on.
bool UsesTestUnits() {
  const auto debug = DebugConfigSDK::Instance();
  return debug->EnableDebug && WenqUtils::IsListed(WenqUtils::GetAdvertisingId(), debug->TestingIDs) &&
         debug->EnableTestingID;
}

}  // namespace

void AdManager::RegisterMediation(MediationType mediationType, std::shared_ptr<IMediationAdapter> adapter) {
  // Registering the same type again replaces the earlier adapter.
  PerRun<Registry>()._registeredMediations[mediationType] = std::move(adapter);
}

void AdManager::OnCreate() {
  SingletonComponent::OnCreate();
  // A duplicate component must not start a second initialization.
  if (IsInstance()) AnalyticsPlatform::RemoteConfigInstance::TryCall({this, &AdManager::StartInitialization});
}

void AdManager::OnDestroy() {
  // A duplicate going away must leave the live manager's networks and results alone.
  if (!IsInstance()) return;
  PerRun<Registry>()._registeredMediations.clear();
  initedMediation_.clear();
}

void AdManager::StartInitialization() {
  // Ends a wait still in progress, so that a restart does not leave two routines creating units.
  initialization_.Stop();
  initialization_ = RunRoutine(WaitInitialization(SECTIONS_TIMEOUT));
}

Routine AdManager::WaitInitialization(float timeoutSeconds) {
  MediationLog.Info("[Kivra] AdManager WaitInitialization");
  const float start = Time::RealNow();
  // Tested before any wait, so if the fetch is already done the start continues without losing a
  // frame. Real time keeps the limit independent of the game's time scale.
  while (!MediationMonitor::IsGetFromRemoteDone()) {
    if (Time::RealNow() - start > timeoutSeconds) {
      MediationLog.Warning("[Kivra] WaitInitialization timeout after {} seconds", timeoutSeconds);
      break;
    }
    co_await NextFrame{};
  }

  // Read after the wait, so that a fetched value counts.
  _isEnableCostCenterS2sBidding = MediationConfigSDK::Instance()->IsEnableCostCenterS2sBidding;
  MediationLog.Info("[Kivra] AdManager StartInitialization");
  CreateAdAdapter();
  StartNetworks();
}

void AdManager::CreateAdAdapter() {
  const bool isTesting = UsesTestUnits();
  const auto factories = AdapterFactoryRegistry::GetAllFactories();
  DefaultLog.Info("[Kivra] Using {} registered adapter factories", factories.size());
  for (const auto& each : factories) {
    IAdapterFactory& factory = *each;
    DefaultLog.Info("[Kivra] Creating adapters for {} using factory of type {}", factory.MediationType(),
                    TypeName(typeid(factory)));
    // An exception costs only this factory's remaining adapters; the other networks still get
    // theirs.
    try {
      factory.CreateAndRegisterAdapters(isTesting);
    } catch (const std::exception& error) {
      DefaultLog.Error("[Kivra] Error creating adapters for {}: {}", factory.MediationType(), error.what());
    }
  }
}

void AdManager::StartNetworks() {
  const auto config = MediationConfigSDK::Instance();
  const auto& registered = PerRun<Registry>()._registeredMediations;
  MediationLog.Info("[Kivra] AdManager Adapter Count: {}", config->Adapters.size());
  for (const MediationType network : config->Adapters) {
    MediationLog.Info("[Kivra] AdManager Adapter: {}", network);
    // The configuration may name a network that nobody registered. It is logged and skipped, so
    // the lookup further down cannot throw.
    if (!registered.contains(network)) {
      MediationLog.Error("[Kivra] Mediation {}", network);
      continue;
    }
    MediationLog.Info("[Kivra] Mediation {} initializing...", network);
    registered.at(network)->Initialize(*config);
  }
}

void AdManager::MediationAdapterInitializeDone(MediationType network, bool isSuccess) {
  // Keeps one entry for each network. A later report changes the result in place, so the order
  // remains that of the first reports.
  const auto known = std::ranges::find(initedMediation_, network, &StartResults::value_type::first);
  if (known == initedMediation_.end()) {
    initedMediation_.emplace_back(network, isSuccess);
  } else {
    known->second = isSuccess;
  }
  MediationLog.Info("[Kivra] Mediation {} initialized: {}", network, isSuccess);
  if (isSuccess) RunRoutine(LoadInitialAdsRoutine(network));
}

bool AdManager::IsMediationAdapterInitialized(MediationType network) const {
  // Looks for the exact pair, so a network that failed and one that has not reported both give
  // false.
  return std::ranges::count(initedMediation_, std::pair(network, true)) > 0;
}

Routine AdManager::LoadInitialAdsRoutine(MediationType network) {
  MediationLog.Info("[Kivra] Starting LoadInitialAds");
  if (LoadAdsConfigSDK::Instance()->LoadPriority.empty()) co_return;
  // The first unit of each listed type gets its turn before any further unit. With interstitial
  // and rewarded in the list, pass 0 tries one of each, and pass 1 goes through the rest in the
  // same order.
  for (int pass = 0; pass < 2; ++pass) {
    const bool loadOnlyFirst = pass == 0;
    MediationLog.Info("[Kivra] Load {} ads for {}", loadOnlyFirst ? "first" : "remaining", network);
    // A copy of its own, because the loop suspends between types and must not depend on the
    // section staying unchanged.
    const std::vector<AdTypes> order = LoadAdsConfigSDK::Instance()->LoadPriority;
    for (const AdTypes type : order) co_await LoadAdTypeSafeRoutine(network, type, loadOnlyFirst);
  }
}

}  // namespace Kivra::Mediation
