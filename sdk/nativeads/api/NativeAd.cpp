/*
 * Carries a load from request to delivered ad object and relays client events to that object.
 * `RunLoad` subscribes to both results before it starts the request, while `UnclaimedClients`
 * keeps the client alive until an ad object holds it. Results reach the callback through
 * `NativeMobileAds::RaiseAction`, and the ad drops its subscriptions when destroyed.
 */
#include "sdk/nativeads/api/NativeAd.h"

#include <mutex>

#include "engine/core/PerRun.h"
#include "engine/platform/Log.h"

namespace Kivra::Mediation::AdmobNative::Api {
namespace {

// Owns the clients that no ad object holds yet.
class UnclaimedClients {
 public:
  void Add(std::shared_ptr<INativeAdClient> client) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(client));
  }

  // Searches both lists, because a fill may follow a failure. For a refresh of a claimed client it
  // finds nothing and changes nothing.
  void Release(const AdClientEvents* events) {
    const std::lock_guard lock(mutex_);
    Take(waiting_, events);
    Take(failed_, events);
  }

  // A platform may still fill after a failure, so the latest failed clients stay, but endless retries must not pile up.
  void MarkFailed(const AdClientEvents* events) {
    std::shared_ptr<INativeAdClient> oldest;  // Goes after the lock does.
    const std::lock_guard lock(mutex_);
    // A client that is claimed or already in `failed_` is not waiting, so repeated failures do not
    // add it twice.
    if (auto client = Take(waiting_, events)) failed_.push_back(std::move(client));
    // The ninth failed client pushes out the one at the front, which failed first.
    if (failed_.size() > FAILED_KEPT) oldest = Take(failed_, failed_.front()->events.get());
  }

 private:
  using Clients = std::vector<std::shared_ptr<INativeAdClient>>;
  static constexpr size_t FAILED_KEPT = 8;

  // The address of the events object identifies a client; the `events` argument is compared, not
  // dereferenced.
  static std::shared_ptr<INativeAdClient> Take(Clients& clients, const AdClientEvents* events) {
    const auto found = std::ranges::find(clients, events, [](const auto& client) { return client->events.get(); });
    if (found == clients.end()) return nullptr;
    auto client = std::move(*found);
    clients.erase(found);
    return client;
  }

  std::mutex mutex_;
  Clients waiting_;
  Clients failed_;
};

}  // namespace

// The events may outlive this ad and serve other ads of the same client, so its own listeners must
// go.
NativeAd::~NativeAd() {
  for (const auto& unsubscribe : unsubscribers_) unsubscribe();
}

bool NativeAd::IsGiven(bool callback) {
  if (!callback) Log::Error("adLoadCallback is null. No ad was loaded.");
  return callback;
}

bool NativeAd::IsValidAdUnitId(const std::string& adUnitId) {
  if (adUnitId.empty()) Log::Error("adUnitId cannot be null or empty.");
  return !adUnitId.empty();
}

void NativeAd::RunLoad(const std::shared_ptr<INativeAdClient>& client, std::function<std::shared_ptr<NativeAd>()> wrap,
                       LoadCallback<NativeAd> deliver, const std::function<void()>& start) {
  // A raw pointer, because a shared one captured in the listeners below would make the events own
  // themselves.
  AdClientEvents* const events = client->events.get();
  events->OnAdLoaded.Add([events, wrap = std::move(wrap), deliver] {
    const std::shared_ptr<NativeAd> ad = wrap();
    // Null when the client has already gone, as `wrap` holds it only weakly.
    if (!ad) return;
    // Has to wait until a shared pointer owns the ad, since `Relay` uses `weak_from_this`, which
    // is still empty in a constructor.
    ad->RegisterAdEvents();
    // Comes after `wrap`, so the ad already holds the client when this reference is dropped.
    PerRun<UnclaimedClients>().Release(events);
    NativeMobileAds::RaiseAction([deliver, ad] { deliver(ad, std::nullopt); });
  });
  events->OnAdFailedToLoad.Add([events, deliver](const LoadAdErrorClientEventArgs& args) {
    PerRun<UnclaimedClients>().MarkFailed(events);
    NativeMobileAds::RaiseAction([deliver, error = LoadAdError(args.LoadAdErrorClient)] { deliver(nullptr, error); });
  });

  // Added before `start`, since a result may arrive during that call.
  PerRun<UnclaimedClients>().Add(client);
  try {
    start();
  } catch (...) {
    // The exception tells the caller of the failure, so the client must not stay on the waiting
    // list.
    PerRun<UnclaimedClients>().Release(events);
    throw;
  }
}

void NativeAd::RegisterAdEvents() {
  Relay(&AdClientEvents::OnAdClicked, OnAdClicked);
  Relay(&AdClientEvents::OnAdDidRecordImpression, OnAdImpressionRecorded);
  Relay(&AdClientEvents::OnPaidEvent, OnAdPaid);
}

// `to` must belong to this ad: `Relay` captures it by reference and keeps only the ad alive while
// raising.
void NativeAd::RelayFullScreenContent(FullScreenContentEvents& to) {
  Relay(&AdClientEvents::OnAdDidDismissFullScreenContent, to.OnAdFullScreenContentClosed);
  Relay(&AdClientEvents::OnAdDidPresentFullScreenContent, to.OnAdFullScreenContentOpened);
  Relay(&AdClientEvents::OnAdFailedToPresentFullScreenContent, to.OnAdFullScreenContentFailed);
}

void NativeAd::RelayView(AdViewEvents& to) {
  Relay(&AdClientEvents::OnViewUpdated, to.OnViewUpdated);
  Relay(&AdClientEvents::OnAdOpened, to.OnAdOpened);
  Relay(&AdClientEvents::OnAdClosed, to.OnAdClosed);
}

}  // namespace Kivra::Mediation::AdmobNative::Api
