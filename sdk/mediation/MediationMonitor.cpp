/*
 * Carries the ad settings from authored defaults to fetched values. Defaults are read into the
 * monitor's own copies and handed to the sections on creation; after the remote fetch the sections
 * are updated and copied back. A per-run flag then tells the ad manager that it may start.
 */
#include "sdk/mediation/MediationMonitor.h"

#include "engine/core/Json.h"
#include "sdk/analytics-platform/PlatformLog.h"
#include "sdk/mediation/settings/AdSettings.h"

namespace Kivra {
namespace {

using namespace AnalyticsPlatform;

struct Progress {
  bool isGetFromRemoteDone = false;
};

}  // namespace

// Visits the sections in the order written. The mediation section is not among them, so callers
// handle it separately.
template <class Visit>
void MediationMonitor::ForEachAuthored(Visit visit) {
  [&](auto&... copies) { (visit(copies), ...); }(LoadAdsConfig, BannerConfig, BannerControlIngameConfig,
                                                 InterstitialConfig, RewardedVideoConfig, NativeFullScreenConfig,
                                                 AppOpenConfig, NativeImmersiveConfig, LoadingAdConfig);
}

bool MediationMonitor::IsGetFromRemoteDone() { return PerRun<Progress>().isGetFromRemoteDone; }

void MediationMonitor::ReadDefaults(std::string_view assetPath) {
  JsonReader::VisitAsset(assetPath, [&](const JsonReader& in) {
    std::vector<std::string> keys;
    // Collects each key while reading its section, so the check below rejects members that no
    // section claimed.
    ForEachAuthored([&](auto& copy) { in.ReadMember(keys.emplace_back(copy.Key()), copy); });
    in.RejectUnknownMembers(std::vector<std::string_view>(keys.begin(), keys.end()));
  });
}

void MediationMonitor::OnCreate() {
  SetInstance();
  RemoteConfigInstance::TryCall({this, &MediationMonitor::GetInstance});
}

void MediationMonitor::SetInstance() {
  PlatformLog.Debug("MediationMonitor SetInstance");
  // Without the settings asset, the mediation section gets no default here.
  if (const auto asset = Mediation::AdSettings::Instance()) Remote::MediationConfigSDK::SetDefaultValue(asset->Config);
  ForEachAuthored([]<class Section>(const Section& copy) { Section::SetDefaultValue(copy); });
}

void MediationMonitor::GetInstance() {
  PlatformLog.Debug("MediationMonitor GetInstance");
  MediationConfig.ForceFetch();
  ForEachAuthored([](auto& copy) { copy.ForceFetch(); });
  RefreshAllInstances();
  // Raised last, because the ad manager polls it and reads the sections as soon as it is true.
  PerRun<Progress>().isGetFromRemoteDone = true;
  PlatformLog.Info("MediationMonitor GetInstance done");
}

void MediationMonitor::RefreshAllInstances() {
  const auto refresh = []<class Section>(Section& copy) { copy = *Section::Instance(); };
  refresh(MediationConfig);
  ForEachAuthored(refresh);
}

}  // namespace Kivra
