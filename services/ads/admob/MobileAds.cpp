/*
 * Answers the calls of an ad SDK with local ads. A full-screen load goes from Load to RequestAd,
 * waits in a per-run set, and ends in HandleFill or HandleNoFill, which take it out of the set and
 * answer the callback. Banners belong to their caller and report through events instead. Both
 * kinds draw on the supply in MobileAds::Current() and leave their request in its lastRequest.
 */
#include "services/ads/admob/MobileAds.h"

#include <cmath>
#include <set>

#include "engine/core/PerRun.h"
#include "widgets/Placing.h"

namespace Services {
namespace {

using namespace Widgets;

// The same name is the adapter's key in MobileAds::status, so change both together.
constexpr char SOURCE[] = "HouseAdapter";
constexpr char ERROR_DOMAIN[] = "local";
constexpr int INTERNAL_ERROR = 0;
constexpr int NO_FILL_ERROR = 3;

class HouseResponse : public IResponseInfoClient {
 public:
  std::vector<AdapterResponse> GetAdapterResponses() const override { return {}; }
  AdapterResponse GetLoadedAdapterResponseInfo() const override { return nullptr; }
  std::string GetMediationAdapterClassName() const override { return SOURCE; }
  AdExtras GetResponseExtras() const override { return {}; }
  std::string GetResponseId() const override { return {}; }
  std::string ToString() const override { return SOURCE; }
};

class AppStateWatcher : public Component {
 protected:
  void OnApplicationPause(bool paused) override {
    // By the time a pause can arrive, isWatching is set, so this call only fetches the event and
    // adds no second watcher.
    AppStateEventNotifier::AppStateChanged()(paused ? AppState::Background : AppState::Foreground);
  }
};

struct Notifier {
  Event<AppState> changed;
  bool isWatching = false;
};

// Nobody else holds a full-screen ad until its load is answered.
using PendingLoads = std::set<std::shared_ptr<LocalAd>>;

LoadAdError NoFill() {
  return LoadAdError(std::make_shared<LocalAdError>(NO_FILL_ERROR, ERROR_DOMAIN, AdSupply::NO_FILL));
}

Vec2 AnchorOf(AdPosition position) {
  // The order must match AdPosition, whose value is the index: BottomLeft is 4 and picks
  // At::BottomLeft.
  constexpr Vec2 ANCHORS[] = {At::Top,        At::Bottom,      At::TopLeft, At::TopRight,
                              At::BottomLeft, At::BottomRight, At::Centre};
  return ANCHORS[static_cast<size_t>(position)];
}

}  // namespace

MobileAds& MobileAds::Current() { return PerRun<MobileAds>(); }

void MobileAds::Initialize(Action<const InitializationStatus&> onComplete) {
  // The status is read when the answer comes, not when Initialize is called, so changes made in
  // between are reported.
  Current().supply.start.Answer([onComplete](bool) { onComplete(Current().status); });
}

Event<AppState>& AppStateEventNotifier::AppStateChanged() {
  Notifier& notifier = PerRun<Notifier>();
  // The exchange sets the flag and returns its old value, so only the first call of a run adds a
  // watcher. With a second one, each pause would raise the event twice.
  if (!std::exchange(notifier.isWatching, true)) {
    const Ref<SceneObject> watcher = SceneObject::Create("AppStateEventNotifier");
    watcher->KeepAcrossScenes();
    watcher->Add<AppStateWatcher>();
  }
  return notifier.changed;
}

void PaidAdEvents::RaiseImpression(const AdScript& script) const {
  // Copied first, because the script belongs to the ad and a handler of the first event might
  // change it.
  const std::optional<double> revenue = script.revenue;
  OnAdImpressionRecorded();
  // AdValue counts in millionths: 0.0125 dollars become 12500. Rounding keeps a product just under
  // a whole number from losing one. Without a revenue no paid event follows.
  if (revenue) OnAdPaid({AdValue::PrecisionType::Precise, std::llround(*revenue * 1e6), "USD"});
}

MobileFullscreenAd::MobileFullscreenAd(std::string unitId, bool isRewarded)
    : LocalFullscreenAd(MobileAds::Current().supply, std::move(unitId), isRewarded) {}

void MobileFullscreenAd::Load(const std::string& unitId, const AdRequest& request, bool isRewarded,
                              LoadCallback callback) {
  MobileAds::Current().lastRequest = request;
  const auto ad = std::make_shared<MobileFullscreenAd>(unitId, isRewarded);
  // The callback must be in place before the request goes out, since both possible answers call
  // it.
  ad->onLoaded_ = std::move(callback);
  ad->RequestAd();
  PerRun<PendingLoads>().insert(ad);
}

void MobileFullscreenAd::HandleFill() {
  PerRun<PendingLoads>().erase(shared_from_this());
  // From here on the receiver must keep the pointer if the ad is to be shown. The static cast
  // suffices because this object is itself a MobileFullscreenAd.
  onLoaded_(std::static_pointer_cast<MobileFullscreenAd>(shared_from_this()), std::nullopt);
}

void MobileFullscreenAd::HandleNoFill() {
  PerRun<PendingLoads>().erase(shared_from_this());
  onLoaded_(nullptr, NoFill());
}

void MobileFullscreenAd::Show(Action<> onReward) {
  // Stored before presenting, because HandleReward calls it during the show.
  onReward_ = std::move(onReward);
  Present();
}

void MobileFullscreenAd::HandleShowFailure(const std::string& message) {
  OnAdFullScreenContentFailed(AdError(std::make_shared<LocalAdError>(INTERNAL_ERROR, ERROR_DOMAIN, message)));
}

ResponseInfo MobileFullscreenAd::GetResponseInfo() const { return ResponseInfo(std::make_shared<HouseResponse>()); }

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
  // Only FullWidth is replaced by the adaptive width; a width of 400 stays 400. The height is the
  // adaptive one in both cases.
  return {width == FullWidth ? LocalBanner::ADAPTIVE_SIZE.x : width, LocalBanner::ADAPTIVE_SIZE.y};
}

// The final true stands where LevelPlayBannerAd passes its displayOnLoad, so this banner needs no
// call of Show to appear.
BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : LocalBanner(MobileAds::Current().supply, std::move(unitId), {size.Width, size.Height}, AnchorOf(position), true) {
}

void BannerView::LoadAd(const AdRequest& request) {
  MobileAds::Current().lastRequest = request;
  RequestAd();
}

void BannerView::SetPosition(AdPosition position) { SetAnchor(AnchorOf(position)); }
void BannerView::HandleNoFill() { OnBannerAdLoadFailed(NoFill()); }
ResponseInfo BannerView::GetResponseInfo() const { return ResponseInfo(std::make_shared<HouseResponse>()); }

}  // namespace Services
