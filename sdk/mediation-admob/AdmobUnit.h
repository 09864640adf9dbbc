/*
 * Gives the AdMob adapters their kind with the sample unit for the platform, and converts paid
 * amounts and ad sources into the form that the callbacks expect.
 */
#pragma once

#include "engine/platform/Device.h"
#include "sdk/mediation/adapters/AdTypeAdapterBase.h"
#include "services/ads/AdValue.h"
#include "services/ads/ResponseInfo.h"

// What the network's adapters have in common.
namespace Kivra::Mediation::AdmobUnit {

// The network's published sample units of one format.
struct TestUnits {
  // The part after the slash; Kind puts the shared publisher prefix in front.
  const char* android;
  const char* elsewhere;
};
inline constexpr TestUnits INTERSTITIAL{"1033173712", "4411468910"};
inline constexpr TestUnits REWARDED{"5224354917", "1712485313"};
inline constexpr TestUnits APP_OPEN{"9257395921", "5575463023"};
inline constexpr TestUnits BANNER{"6300978111", "2934735716"};
inline constexpr TestUnits NATIVE{"2247696110", "3986624511"};

inline AdapterKind Kind(const char* className, TestUnits test) {
  const std::string unit = Device::Current().platform == Platform::Android ? test.android : test.elsewhere;
  return {className, MediationType::admob, "ca-app-pub-3940256099942544/" + unit};
}

// AdMob reports values in millionths of the currency unit, so 1250000 becomes 1.25. The cast comes
// before the division to keep the fraction.
inline double Amount(const AdValue& value) { return static_cast<double>(value.Value) / 1'000'000; }

inline std::string Source(const ResponseInfo& response) {
  // An empty class name falls back to the network's own name, so the source is not left blank.
  const std::string name = response.GetMediationAdapterClassName();
  return name.empty() ? "admob" : name;
}

}  // namespace Kivra::Mediation::AdmobUnit
