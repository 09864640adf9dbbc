/*
 * Carries out the network's start, its shows and the banner's refresh on local ads. Init records
 * what it is told and reports the scripted outcome of the supply's start, and every ad is built on
 * that same supply. AdQuality has a scripted start of its own, so the two can succeed or fail
 * separately.
 */
#include "services/ads/levelplay/LevelPlay.h"

#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"
#include "widgets/Placing.h"

namespace Services {

using namespace Widgets;

LevelPlay& LevelPlay::Current() { return PerRun<LevelPlay>(); }

void LevelPlay::Init(std::string newAppKey, std::string newUserId, std::vector<LevelPlayAdFormat> newAdFormats) {
  appKey = std::move(newAppKey);
  userId = std::move(newUserId);
  adFormats = std::move(newAdFormats);
  // Comes last, so that handlers find the new settings in place.
  supply.start.Answer([this](bool isUp) { isUp ? OnInitSuccess() : OnInitFailed("The network did not start"); });
}

AdQuality& AdQuality::Current() { return PerRun<AdQuality>(); }

void AdQuality::Initialize(const std::string& appKey, InitCallback callback) {
  // The key is judged now and the result reported with the answer; only a flag is captured, as the
  // string may be gone by then. An empty key outranks a failed start.
  start.Answer([callback, hasKey = !appKey.empty()](bool isUp) {
    if (!hasKey) return callback.adQualitySdkInitFailed(InitError::ILLEGAL_APP_KEY, "The app key is empty");
    if (!isUp) return callback.adQualitySdkInitFailed(InitError::EXCEPTION_ON_INIT, "The companion did not start");
    callback.adQualitySdkInitSuccess();
  });
}

LevelPlayFullscreenAd::LevelPlayFullscreenAd(std::string adUnitId, bool isRewarded)
    : LevelPlayAd(LevelPlay::Current().supply, std::move(adUnitId), isRewarded) {}

bool LevelPlayFullscreenAd::IsPlacementCapped(const std::string& placementName) {
  // Only a lookup: ShowAd does not consult it, so callers must ask before showing.
  return LevelPlay::Current().cappedPlacements.contains(placementName);
}

void LevelPlayFullscreenAd::ShowAd(const std::string& placementName) {
  // Set before presenting, because Info() puts it into the events of the show.
  placement_ = placementName;
  Present();
}

Vec2i LevelPlayAdSize::CreateAdaptiveAdSize(int customWidth) {
  // Any negative width means the whole one, not just -1; 0 stays 0.
  return {customWidth < 0 ? LocalBanner::ADAPTIVE_SIZE.x : customWidth, LocalBanner::ADAPTIVE_SIZE.y};
}

LevelPlayBannerAd::LevelPlayBannerAd(std::string adUnitId, Vec2i size, LevelPlayBannerPosition position,
                                     bool displayOnLoad)
    : LevelPlayAd(LevelPlay::Current().supply, std::move(adUnitId), size,
                  position == LevelPlayBannerPosition::TopCenter ? At::Top : At::Bottom, displayOnLoad),
      isRectangle_(size == LevelPlayAdSize::MEDIUM_RECTANGLE) {}

void LevelPlayBannerAd::LoadAd() {
  RequestAd();
  // Without this stop each call would leave one more refresh loop running. The new loop begins
  // with a full wait, so loading by hand also restarts the interval.
  refresh_.Stop();
  refresh_ = Scheduler::Run(AutoRefresh(), this);
}

Routine LevelPlayBannerAd::AutoRefresh() {
  while (!IsDiscarded()) {
    // The interval is read anew each round, so a change counts from the next wait. A pause skips
    // the request but not the waiting, so after resuming, the next request comes when the current
    // wait ends.
    co_await RealSeconds{LevelPlay::Current().bannerRefreshSeconds};
    if (!isRefreshPaused_) RequestAd();
  }
}

}  // namespace Services
