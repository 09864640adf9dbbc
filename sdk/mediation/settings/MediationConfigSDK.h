/*
 * Holds what the ad networks need at start-up as plain structs, gathered in one remote section.
 * The Boost.Describe lists let generic code walk the members by name, so a new field must also go
 * into the list of its struct, or such code will not see it. Networks that need just an app key
 * share one struct through aliases.
 */
#pragma once

#include "sdk/analytics-platform/remote/RemoteConfig.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Mediation {

struct BaseAdAdapterSettings {};

// The four aliases below are this very type, so overloads and template specialisations cannot tell
// them apart.
struct AppKeySettings : BaseAdAdapterSettings {
  std::string AppKey;
};
BOOST_DESCRIBE_STRUCT(AppKeySettings, (), (AppKey))

using AdMobSettings = AppKeySettings;
using LevelPlaySettings = AppKeySettings;
using MAXSettings = AppKeySettings;
using YandexSettings = AppKeySettings;

struct CostCenterS2sBiddingSettings : BaseAdAdapterSettings {
  std::string ServerUrl;
  std::string AccountId;
  int AbTestFlag = -1;
};
BOOST_DESCRIBE_STRUCT(CostCenterS2sBiddingSettings, (), (ServerUrl, AccountId, AbTestFlag))

struct PubscaleSettings {
  std::string AppKey;
  std::string NativeId;
  bool UseTestMode = false;
};
BOOST_DESCRIBE_STRUCT(PubscaleSettings, (), (AppKey, NativeId, UseTestMode))

struct OdeeoSettings {
  // Gives a missing key the empty string and keeps one that is set: no value becomes "", while
  // "abc" stays "abc". Calling it again changes nothing.
  void FirstSetup() { AppKey = AppKey.value_or(""); }

  std::optional<std::string> AppKey;
};
BOOST_DESCRIBE_STRUCT(OdeeoSettings, (), (AppKey))

}  // namespace Kivra::Mediation

namespace Kivra::Remote {

// The networks to start, and what each needs for it.
struct MediationConfigSDK : RemoteConfig<MediationConfigSDK> {
  std::vector<MediationType> Adapters;  // In starting order.
  Mediation::AdMobSettings AdMobSettings;
  Mediation::MAXSettings MAXSettings;
  Mediation::LevelPlaySettings LevelPlaySettings;
  Mediation::PubscaleSettings PubscaleSettings;
  Mediation::OdeeoSettings OdeeoSettings;
  Mediation::YandexSettings YandexSettings;
  Mediation::CostCenterS2sBiddingSettings CostCenterS2sBiddingSettings;
  bool IsEnableCostCenterS2sBidding = false;
};
BOOST_DESCRIBE_STRUCT(MediationConfigSDK, (),
                      (Adapters, AdMobSettings, MAXSettings, LevelPlaySettings, PubscaleSettings, OdeeoSettings,
                       YandexSettings, CostCenterS2sBiddingSettings, IsEnableCostCenterS2sBidding))

}  // namespace Kivra::Remote
