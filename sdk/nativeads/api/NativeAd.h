#pragma once

#include <optional>
#include <vector>

#include "sdk/nativeads/api/NativeMobileAds.h"
#include "services/ads/AdError.h"

namespace Kivra::Mediation::AdmobNative::Api {

// Gets an ad or an error. It runs again for every later result of the same client, refreshes included, each time with
// a new ad object: move the listeners over to it.
template <class Ad>
using LoadCallback = Action<const std::shared_ptr<Ad>&, const std::optional<LoadAdError>&>;

// The events of the formats that can cover the screen.
struct FullScreenContentEvents {
  AtomicEvent<> OnAdFullScreenContentOpened;
  AtomicEvent<> OnAdFullScreenContentClosed;
  AtomicEvent<const AdError&> OnAdFullScreenContentFailed;
};

// The events of the formats that sit in a view over the game.
struct AdViewEvents {
  AtomicEvent<> OnViewUpdated;
  AtomicEvent<> OnAdOpened;
  AtomicEvent<> OnAdClosed;
};

// One loaded ad, which re-raises its client's events for as long as someone holds it. Ad objects keep their client
// alive, never the reverse. One made without a client does nothing and answers false, 0 or empty.
class NativeAd : public std::enable_shared_from_this<NativeAd> {
 public:
  virtual ~NativeAd();

  // True for the objects that the loads and refreshes of one platform ad delivered.
  bool SharesClientWith(const NativeAd& other) const { return source_ && source_ == other.source_; }

  AtomicEvent<const AdValue&> OnAdPaid;
  AtomicEvent<> OnAdClicked;
  AtomicEvent<> OnAdImpressionRecorded;

 protected:
  explicit NativeAd(const INativeAdClient* client) : source_(client ? client->events : nullptr) {}

  // The steps of every `Load`: `build` makes the client and `start` asks it for the ad. False when none was asked.
  template <class Ad, class Build, class Start>
  static bool LoadWith(const LoadCallback<Ad>& callback, Build build, Start start) {
    if (!IsGiven(static_cast<bool>(callback))) return false;
    const auto client = build(NativeMobileAds::GetClientFactory());
    if (!client) return false;
    const auto wrap = [weakClient = std::weak_ptr(client)]() -> std::shared_ptr<NativeAd> {
      const auto loaded = weakClient.lock();
      return loaded ? std::make_shared<Ad>(loaded) : nullptr;
    };
    const auto deliver = [callback](const std::shared_ptr<NativeAd>& ad, const std::optional<LoadAdError>& error) {
      callback(std::static_pointer_cast<Ad>(ad), error);
    };
    RunLoad(client, wrap, deliver, [&] { start(*client); });
    return true;
  }

  static bool IsValidAdUnitId(const std::string& adUnitId);  // Logs when it is not.

  // Held across a client call that may raise events on the spot, since a listener may let go of this object.
  std::shared_ptr<NativeAd> Pin() { return weak_from_this().lock(); }

  // Runs once, on an object over a client.
  virtual void RegisterAdEvents();
  void RelayFullScreenContent(FullScreenContentEvents& to);
  void RelayView(AdViewEvents& to);

  template <class... In, class... Out>
  void Relay(AtomicEvent<In...> AdClientEvents::*event, AtomicEvent<Out...>& to) {
    AtomicEvent<In...>& from = (*source_).*event;
    const auto listener = from.Add([self = weak_from_this(), &to](In... args) {
      if (auto ad = self.lock()) NativeMobileAds::RaiseAction([ad, &to, args...] { to(Published(args)...); });
    });
    unsubscribers_.push_back([&from, listener] { from.Remove(listener); });
  }

 private:
  static bool IsGiven(bool callback);
  static void RunLoad(const std::shared_ptr<INativeAdClient>& client, std::function<std::shared_ptr<NativeAd>()> wrap,
                      LoadCallback<NativeAd> deliver, const std::function<void()>& start);

  template <class T>
  static const T& Published(const T& argument) {
    return argument;
  }
  static AdError Published(const AdErrorClientEventArgs& args) { return AdError(args.AdErrorClient); }

  std::shared_ptr<AdClientEvents> source_;
  std::vector<std::function<void()>> unsubscribers_;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
