/*
 * Turns callbacks that Java names by method into calls on a client's `AdClientEvents`, and passes
 * the client's own calls to the Java ad. The constructor makes the callback proxy, `CreateJavaAd`
 * hands it to the new Java object, and only after that can `RequestAd` and the other operations
 * use `_nativeAd`. For each callback the format's table is searched first and the common one
 * second; the entry found supplies the log line and the function that raises the event.
 */
#include "sdk/nativeads/android/BaseClient.h"

#include <span>

#include "engine/platform/Log.h"
#include "sdk/nativeads/android/ErrorClients.h"
#include "sdk/nativeads/android/ResponseInfoClient.h"

namespace Kivra::Mediation::AdmobNative::Android {
namespace {

using Events = AdClientEvents;

template <auto event>
void Raise(Events& events, const JavaArgs&) {
  (events.*event)();
}

// The Java error is wrapped, not read: its code and message are fetched from Java only when a
// handler asks for them.
template <auto event>
void RaiseLoadError(Events& events, const JavaArgs& args) {
  (events.*event)({std::make_shared<LoadAdErrorClient>(FromJava<JavaRef>(args.at(0)))});
}

void RaiseShowError(Events& events, const JavaArgs&) { events.OnAdFailedToPresentFullScreenContent({}); }
void RaiseRefreshed(Events& events, const JavaArgs& args) { events.OnAdRefreshed(FromJava<std::string>(args.at(0))); }

void RaisePaid(Events& events, const JavaArgs& args) {
  // The arguments come as precision, amount and a string, in that order. The precision is cast
  // straight from Java's number, so the values of `PrecisionType` must match those of the library.
  events.OnPaidEvent({static_cast<AdValue::PrecisionType>(FromJava<int32_t>(args.at(0))), FromJava<int64_t>(args.at(1)),
                      FromJava<std::string>(args.at(2))});
}

// One row of a callback table. A null `raise` means that the callback is only logged, and an empty
// `logLine` that it is only raised.
struct Callback {
  std::string_view method;
  void (*raise)(Events&, const JavaArgs&);
  std::string_view logLine;
};

constexpr Callback COMMON_CALLBACKS[] = {
    {"onNativeAdLoaded", Raise<&Events::OnAdLoaded>, "Ad Loaded."},
    {"onNativeAdFailedToLoad", RaiseLoadError<&Events::OnAdFailedToLoad>, "Failed to load ad."},
    {"onAdClicked", Raise<&Events::OnAdClicked>, "Ad Clicked."},
    {"onAdImpression", Raise<&Events::OnAdDidRecordImpression>, "Ad Impression recorded."},
    {"onAdOpened", Raise<&Events::OnAdOpened>, "onAdOpened."},
    {"onAdClosed", Raise<&Events::OnAdDidDismissFullScreenContent>, "Ad closed full-screen content."},
    {"onAdFailedToShow", RaiseShowError, "Ad failed to show."},
    {"onViewUpdated", Raise<&Events::OnViewUpdated>, "onViewUpdated."},
    {"onPaidEvent", RaisePaid},
};

constexpr Callback BANNER_CALLBACKS[] = {
    {"onAdDismissed", Raise<&Events::OnAdClosed>, "onAdDismissed."},
    {"onRefresh", RaiseRefreshed},
    {"onRefreshFailed", RaiseLoadError<&Events::OnAdRefreshFailed>},
};

// Here `onAdOpened` means that the full-screen content is up, so this row hides the common one,
// which raises `OnAdOpened`. `onAdDismissed` raises nothing; its row is there for the log, as the
// common table has no such method and the callback would otherwise be passed over in silence.
constexpr Callback FULL_CALLBACKS[] = {
    {"onAdOpened", Raise<&Events::OnAdDidPresentFullScreenContent>, "Ad opened full-screen content."},
    {"onAdDismissed", nullptr, "onAdDismissed."},
    {"onViewUpdated", Raise<&Events::OnViewUpdated>, "View updated."},
    {"onAdDestroyed", Raise<&Events::OnAdDestroyed>, "Ad destroyed."},
};

// This format reports loads as `onAdLoaded`, not `onNativeAdLoaded`, and its `onAdClosed` raises
// `OnAdClosed` where the common row raises the full-screen dismissal. Clicks, impressions and paid
// events still come from the common table.
constexpr Callback IMMERSIVE_CALLBACKS[] = {
    {"onAdLoaded", Raise<&Events::OnAdLoaded>},
    {"onAdFailedToLoad", RaiseLoadError<&Events::OnAdFailedToLoad>},
    {"onAdClosed", Raise<&Events::OnAdClosed>},
    {"onAdFailedToShow", Raise<&Events::OnAdFailedToShow>},
    {"onAdShowedFullScreenContent", Raise<&Events::OnAdDidPresentFullScreenContent>},
    {"onAdDismissedFullScreenContent", Raise<&Events::OnAdDidDismissFullScreenContent>},
};

// The result points into a static table, so it stays valid; null means that the method has no row
// there.
const Callback* Find(std::span<const Callback> callbacks, std::string_view method) {
  const auto found = std::ranges::find(callbacks, method, &Callback::method);
  return found == callbacks.end() ? nullptr : &*found;
}

}  // namespace

struct BaseClient::Dialect {
  std::string_view logName;             // Empty for a client that logs nothing.
  std::span<const Callback> callbacks;  // These go before the common ones.

  void Say(std::string_view line) const {
    if (!logName.empty() && !line.empty()) Log::Info("{}: {}", logName, line);
  }

  // A callback that the format does not know is ignored.
  void Answer(std::string_view method, const JavaArgs& args, Events& events) const {
    const Callback* callback = Find(callbacks, method);
    if (!callback) callback = Find(COMMON_CALLBACKS, method);
    if (!callback) return;
    Say(callback->logLine);
    if (callback->raise) callback->raise(events, args);
  }
};

const BaseClient::Dialect& BaseClient::DialectOf(Format format) {
  // The rows stand in the order of `Format`, whose value is the index: `Full` is 2 and gets
  // "NativeFullClient". A new format needs its row at the same place. Being static, the rows
  // outlive the clients and proxies that refer to them.
  static constexpr Dialect DIALECTS[] = {
      {"Native Ads", BANNER_CALLBACKS},
      {"NativeBannerClient", BANNER_CALLBACKS},
      {"NativeFullClient", FULL_CALLBACKS},
      {"", IMMERSIVE_CALLBACKS},
  };
  return DIALECTS[static_cast<int>(format)];
}

// The proxy holds no pointer to the client, which may die while a callback runs.
BaseClient::BaseClient(Format format, std::shared_ptr<AdClientEvents> events) : dialect_(DialectOf(format)) {
  // `dialect` refers to the static row, not to the member, and so needs no client. The events are
  // held weakly: `lock` keeps them alive for one callback, and a callback that comes after their
  // owner let them go does nothing, not even log.
  const auto answer = [&dialect = dialect_, weakEvents = std::weak_ptr(events)](const std::string& method,
                                                                                const JavaArgs& args) {
    if (const auto held = weakEvents.lock()) dialect.Answer(method, args, *held);
  };
  callback_ = JavaBridge::Current().Proxy(Utils::NATIVE_AD_CALLBACK_CLASS, answer);
}

void BaseClient::CreateJavaAd(const std::string& className, const JavaArgs& args) {
  _activity = Utils::GetCurrentActivityAndroidJavaObject();
  JavaArgs allArgs{_activity, callback_};
  allArgs.insert(allArgs.end(), args.begin(), args.end());
  _nativeAd = JavaBridge::Current().New(className, allArgs);
}

void BaseClient::ApplyCollapseSettings(JavaObject& config, int delayCollapseButton, bool pressCollapseHideAd) {
  // Both calls share one try block, so when the first setting fails the second is not attempted.
  try {
    config.Call("setTimeToEnableCollapse", delayCollapseButton);
    config.Call("setCollapseButtonHideBanner", pressCollapseHideAd);
  } catch (const std::exception& error) {
    Log::Error("Error when settings config: {}", error.what());
  }
}

void BaseClient::Say(std::string_view line) const { dialect_.Say(line); }

// Returns no result of its own: success or failure arrives later through the callback proxy, for
// instance as `onNativeAdLoaded` or `onNativeAdFailedToLoad`.
void BaseClient::RequestAd(const std::string& adUnitId, const AdRequest& request) {
  Say("Loading ad with AdUnitId: " + adUnitId);
  _nativeAd->Call("loadAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

std::shared_ptr<IResponseInfoClient> BaseClient::MakeResponseInfoClient() const {
  Say("Returning ResponseInfoClient.");
  return std::make_shared<ResponseInfoClient>(ResponseInfoClientType::AdLoaded, _nativeAd);
}

}  // namespace Kivra::Mediation::AdmobNative::Android
