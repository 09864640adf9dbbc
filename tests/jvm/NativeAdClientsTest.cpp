/*
 * Tests the native ad clients against Java classes that record each call as text. A format's test
 * loads an ad, steps a frame so that the result is delivered on the main thread, uses the ad, and
 * compares the recorded calls in order. In the other direction, Java callbacks are sent by name to
 * see which client events they raise. The remaining tests cover errors and responses read from
 * Java, the contents of a request, settings that fail, and the library-wide client.
 */
#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "jvm/JvmTest.h"
#include "sdk/nativeads/NativeAdsStartUp.h"
#include "sdk/nativeads/android/Utils.h"
#include "sdk/nativeads/api/NativeBanner.h"
#include "sdk/nativeads/api/NativeFull.h"
#include "sdk/nativeads/api/NativeImmersive.h"
#include "sdk/nativeads/api/NativeMultiIdBanner.h"

namespace Kivra::Mediation::AdmobNative::Android {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class NativeAdClientsTest : public JvmTest {
 protected:
  NativeAdClientsTest() {
    NativeAdsStartUp::Early();
    SetCurrentActivity(Java().New("recording.Activity"));
    // Called to throw away whatever start-up and the new activity recorded, so that a test sees
    // only its own calls.
    Calls();
  }

  // Reading also empties the record, so each comparison covers just the calls since the one
  // before.
  static std::string Calls() { return Java().Class("recording.Recorder")->Call<std::string>("take"); }
  static void Send(const std::string& callback) {
    Java().Class("nativeads.bridge.RecordingAd")->Call("send", callback);
  }

  // Keeps the newest ad in `ad`, and notes its payments.
  template <class Ad>
  LoadCallback<Ad> Into(std::shared_ptr<Ad>& ad) {
    return [this, &ad](const std::shared_ptr<Ad>& loaded, const std::optional<LoadAdError>& failure) {
      EXPECT_TRUE(Scheduler::IsMainThread());
      // Set on success too, which clears an earlier error. A failure leaves `ad` alone, so a test
      // can go on using the ad that it has.
      error = failure;
      if (!loaded) return;
      ad = loaded;
      ad->OnAdPaid.Add([this](const AdValue& value) { payments.push_back(value); });
    };
  }

  // Expects one equal payment per showing and a failed load as the latest result. The step comes
  // first because payments and failures wait for a frame before they are delivered.
  void ExpectPaidAndFailed(int showings) {
    Step();
    EXPECT_EQ(payments, std::vector(showings, AdValue{AdValue::PrecisionType::Precise, 5'000'000'000, "USD"}));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetMessage(), "No fill");
  }

  std::optional<LoadAdError> error;
  std::vector<AdValue> payments;
};

TEST_F(NativeAdClientsTest, ABannerLoadsShowsPaysFailsAndIsDestroyed) {
  std::shared_ptr<NativeBanner> ad;
  NativeBanner::Load("unit", {}, {"top", 320, 90, true, "compact", 2, 4, true}, Into(ad));
  // The load never answers inside the call itself; the callback runs in the next step.
  EXPECT_FALSE(ad);
  Step();
  ASSERT_TRUE(ad);
  EXPECT_EQ(Calls(),
            "BannerOption(top, 320, 90, true, compact, 2) setTimeToEnableCollapse(4) "
            "setCollapseButtonHideBanner(true) NativeBannerAd(activity) loadAd(unit, request)");

  ad->Show(true);
  // Neither the close button nor `SetExpanded` appears among the recorded calls below, yet both
  // change what the getters report.
  ad->SetCloseButtonEnabled(true);
  EXPECT_TRUE(ad->IsShow() && ad->IsReady() && ad->IsExpanded() && ad->GetCloseButtonState());
  // The reported height is 150, not the 90 asked for in the options.
  EXPECT_EQ(ad->GetBannerHeight(), 150);
  EXPECT_EQ(ad->GetAdUnitID(), "unit");
  ad->SetExpanded(false);
  ad->Hide();
  EXPECT_FALSE(ad->IsShow() || ad->IsExpanded());
  ad->Show();
  ad->UpdatePosition("left");
  // The unit named `empty` gets no ad. That gives the "No fill" error checked at the end, while
  // the two calls of `Show` give the two payments.
  ad->Refresh("empty", {});
  ad->Destroy();
  EXPECT_EQ(Calls(), "show(true) hide() show() updatePosition(left) refreshAd(empty, request) destroy()");
  EXPECT_EQ(Logged("NativeBannerClient: Showing native ad isExpanded: True."), 1);
  ExpectPaidAndFailed(2);

  // The question alone builds a banner with default options, as the record shows. No collapse
  // settings follow it, because no delay was given.
  EXPECT_TRUE(NativeBanner::IsAdAvailable("unit"));
  EXPECT_EQ(Calls(), "NativeBannerAd(activity, bottom, -1, -1, false, , -1)");
}

TEST_F(NativeAdClientsTest, ATwoIdBannerLoadsShowsPaysFailsAndIsDestroyed) {
  std::shared_ptr<NativeMultiIdBanner> ad;
  // Options that are not named keep their defaults, such as the position `bottom`. The delay of 3
  // brings both collapse settings along, the second with its default false.
  NativeMultiIdBanner::Load("one", "two", {}, {.UseFakeCollapseButton = true, .DelayCollapseButton = 3}, Into(ad));
  Step();
  ASSERT_TRUE(ad);
  EXPECT_EQ(Calls(),
            "NativeMultiIdBannerConfig(bottom, 150, full, -1) setTimeToEnableCollapse(3) "
            "setCollapseButtonHideBanner(false) NativeMultiIdBanner(activity) useFakeCollapseButton(true) "
            "loadAds(one, two, request)");

  ad->Show();
  // As with the plain banner, expanding and the close button change the client's state without an
  // entry in the record.
  ad->SetExpand(true);
  ad->SetCloseButtonVisible(true);
  EXPECT_TRUE(ad->IsShow() && ad->IsReady() && ad->IsExpanded() && ad->IsCloseButtonVisible() &&
              ad->CanUseFakeCollapseButton());
  ad->UseMultipleExpanded(true);
  ad->UpdatePosition("top");
  ad->Hide();
  ad->Show(false);
  ad->Refresh({});
  // `Refresh` takes no unit here, so there is no `empty` to ask for and the failure has to be sent
  // by hand.
  Send("onNativeAdFailedToLoad");
  ad->Destroy();
  EXPECT_EQ(Calls(),
            "show() useMultipleExpanded(true) updatePosition(top) hide() show(false) refreshAds(request) destroy()");
  ExpectPaidAndFailed(2);
}

TEST_F(NativeAdClientsTest, AFullscreenAdLoadsShowsPaysFailsAndIsDestroyed) {
  std::shared_ptr<NativeFull> ad;
  NativeFull::Load("unit", {}, Into(ad));
  Step();
  ASSERT_TRUE(ad);
  // Counts as the first of the two paid showings; the second is the `Show` that follows `Hide`.
  ad->ShowDelay(2000);
  ad->Show();  // Not available while it is up.
  EXPECT_TRUE(ad->IsVisible());
  EXPECT_EQ(ad->GetAdUnitID(), "unit");
  ad->StartCountdown();
  ad->Hide();
  ad->Show();
  ad->Reload("empty", {});
  ad->Destroy();
  EXPECT_EQ(Calls(),
            "NativeFullScreenAd(activity) loadAd(unit, request) showDelay(2000) startCountdown() hide() show() "
            "loadAd(empty, request) destroy()");
  ExpectPaidAndFailed(2);
}

TEST_F(NativeAdClientsTest, AnImmersiveAdLoadsShowsPaysFailsAndIsDestroyed) {
  std::shared_ptr<NativeImmersive> ad;
  // The interval of 20 reaches Java as 20.0, and the option that was not set as -1. The template
  // is absent from the calls made while loading.
  NativeImmersive::Load("unit", {}, {.Template = "small", .RefreshInterval = 20}, Into(ad));
  Step();
  ASSERT_TRUE(ad);
  EXPECT_EQ(Calls(),
            "NativeImmersiveOptions(-1) setRefreshInterval(20.0) NativeImmersiveAd(activity) loadAd(unit, request)");

  ad->Show("large");
  ad->UpdatePosition(1, 2);
  ad->UpdatePosition(1, 2, 3, 4);
  // Moves and shows in one call, so it pays like `Show`, and its layout replaces `large` as the
  // one that `GetLayout` returns.
  ad->UpdatePositionAndShow("h464", 5, 6, 7, 8);
  EXPECT_TRUE(ad->IsShowing());
  EXPECT_EQ(ad->GetLayout(), "h464");
  ad->Refresh("empty", {});
  EXPECT_EQ(ad->GetAdUnitID(), "unit");
  ad->Hide();
  ad->Destroy();
  EXPECT_EQ(Calls(),
            "show(large) updatePosition(1, 2) updatePosition(1, 2, 3, 4) updatePositionAndShow(h464, 5, 6, 7, 8) "
            "refreshAd(empty, request) hide() destroy()");
  ExpectPaidAndFailed(2);
}

// Notes in `heard` which event a client raised.
void ListenToAll(AdClientEvents& events, std::string& heard) {
  // Builds a listener that accepts the arguments of any event. It appends instead of assigning, so
  // an event raised twice reads "loadedloaded" and fails the comparison.
  const auto as = [&heard](const char* name) { return [&heard, name](const auto&...) { heard += name; }; };
  events.OnAdLoaded.Add(as("loaded"));
  events.OnAdFailedToLoad.Add(as("no load"));
  events.OnAdFailedToPresentFullScreenContent.Add(as("no present"));
  events.OnAdFailedToShow.Add(as("no show"));
  events.OnAdDidPresentFullScreenContent.Add(as("presented"));
  events.OnAdDidDismissFullScreenContent.Add(as("dismissed"));
  events.OnAdDidRecordImpression.Add(as("seen"));
  events.OnViewUpdated.Add(as("updated"));
  events.OnAdOpened.Add(as("opened"));
  events.OnAdClosed.Add(as("closed"));
  events.OnAdRefreshed.Add(as("refreshed"));
  events.OnAdRefreshFailed.Add(as("no refresh"));
  events.OnAdClicked.Add(as("clicked"));
  events.OnAdDestroyed.Add(as("destroyed"));
}

TEST_F(NativeAdClientsTest, EachFormatGivesTheCallbacksItsOwnMeaning) {
  // Starts at 1 because column 0 of each row holds the name of the Java callback.
  enum Column { Banner = 1, Full, Immersive };
  // An empty cell means that the client raises no event. The same callback can differ by format:
  // `onAdClosed` raises "dismissed" for a banner but "closed" for an immersive ad, while a banner
  // raises "closed" on `onAdDismissed`.
  const std::array<const char*, 4> meanings[] = {
      {"onNativeAdLoaded", "loaded", "loaded", "loaded"},
      {"onAdLoaded", "", "", "loaded"},
      {"onNativeAdFailedToLoad", "no load", "no load", "no load"},
      {"onAdFailedToLoad", "", "", "no load"},
      {"onAdClicked", "clicked", "clicked", "clicked"},
      {"onAdImpression", "seen", "seen", "seen"},
      {"onAdOpened", "opened", "presented", "opened"},
      {"onAdClosed", "dismissed", "dismissed", "closed"},
      {"onAdDismissed", "closed", "", ""},
      {"onAdFailedToShow", "no present", "no present", "no show"},
      {"onAdShowedFullScreenContent", "", "", "presented"},
      {"onAdDismissedFullScreenContent", "", "", "dismissed"},
      {"onViewUpdated", "updated", "updated", "updated"},
      {"onRefresh", "refreshed", "", ""},
      {"onRefreshFailed", "no refresh", "", ""},
      {"onAdDestroyed", "", "destroyed", ""},
  };
  const auto check = [&](const std::shared_ptr<INativeAdClient>& client, Column column) {
    std::string heard;
    ListenToAll(*client->events, heard);
    for (const auto& row : meanings) {
      Send(row[0]);
      // The exchange empties `heard` for the next row, so that an event is counted against one
      // callback only.
      EXPECT_EQ(std::exchange(heard, ""), row[column]) << row[0] << " in column " << column;
    }
  };
  IClientFactory& factory = NativeMobileAds::GetClientFactory();
  // Each client is a temporary that is gone once its check ends, so the next round of callbacks
  // reaches only the new one. Both kinds of banner must match the same column.
  check(factory.BuildNativeBannerClient({}), Banner);
  check(factory.BuildNativeMultiIdBannerClient({}), Banner);
  check(factory.BuildNativeFullClient(), Full);
  check(factory.BuildNativeImmersiveClient({}), Immersive);
  Send("onNativeAdLoaded");  // To a client that is gone.

  EXPECT_EQ(Logged("Ad Loaded."), 3);
  // The full-screen client raises no event for `onAdDismissed`, as its empty cell says, but it
  // still logs the callback.
  for (const std::string name : {"NativeBannerClient", "Native Ads", "NativeFullClient"}) {
    EXPECT_EQ(Logged(name + ": onAdDismissed."), 1);
  }
}

TEST_F(NativeAdClientsTest, ErrorsAndResponsesAreReadFromJava) {
  std::shared_ptr<NativeFull> ad;
  NativeFull::Load("unit", {}, Into(ad));
  // Sent before the step, so success and failure are delivered in the same one. The failure has to
  // come second, since a success would clear `error`.
  Send("onNativeAdFailedToLoad");
  Step();
  ASSERT_TRUE(ad && error);
  EXPECT_EQ(error->GetDomain() + " " + error->ToString(), "test error 3");
  EXPECT_EQ(error->GetCause()->GetCode(), 7);
  // The chain of causes ends here: the error has a cause with code 7, and that cause has none.
  EXPECT_FALSE(error->GetCause()->GetCause());
  EXPECT_EQ(error->GetResponseInfo().GetResponseId(), "");
  EXPECT_FALSE(error->GetResponseInfo().GetLoadedAdapterResponseInfo());

  const ResponseInfo response = *ad->GetResponseInfo();
  EXPECT_EQ(response.GetResponseId() + " " + response.GetMediationAdapterClassName(), "response second");
  EXPECT_TRUE(response.GetResponseExtras().empty());
  ASSERT_EQ(response.GetAdapterResponses().size(), 2u);
  // The first adapter failed with code 7 and the second filled the request, so the response names
  // "second" and the loaded adapter carries no error.
  EXPECT_EQ(response.GetAdapterResponses()[0]->AdError()->GetCode(), 7);

  const AdapterResponse filled = response.GetLoadedAdapterResponseInfo();
  EXPECT_THAT((std::array{filled->AdapterClassName(), filled->AdSourceId(), filled->AdSourceName(),
                          filled->AdSourceInstanceId(), filled->AdSourceInstanceName()}),
              ElementsAre("second", "source id", "source", "instance id", "instance"));
  EXPECT_EQ(filled->LatencyMillis(), 120);
  EXPECT_EQ(filled->AdUnitMapping(), (AdExtras{{"app", "1"}, {"zone", "2"}}));
  EXPECT_FALSE(filled->AdError());
}

TEST_F(NativeAdClientsTest, ARequestCarriesItsKeywordsAndExtras) {
  const char* builder = "recording.ExtrasBuilder";
  // The caller's `adw` of "false" is overruled by true, and `is_kivra` is added. Of the two
  // mediation entries, the one without extras is dropped; the other is passed on both as a network
  // extra and as a custom one.
  const AdRequest request{{"pets"}, {{"adw", "false"}, {"mood", "calm"}}, {{{}, builder}, {{{"k", "v"}}, builder}}};
  EXPECT_EQ(Utils::GetAdRequestJavaObject(request, "1.2")->Get<std::string>("steps"),
            "keyword pets; agent kivra-1.0.0-native-1.2; network AdMobAdapter{adw=true, is_kivra=1, mood=calm}; "
            "network ExtrasBuilder{k=v}; custom ExtrasBuilder{k=v}");
  // The builder class is looked up even when its entry has no extras, so an unknown name throws.
  EXPECT_THROW(Utils::GetAdRequestJavaObject({.MediationExtras = {{{}, "no.Such"}}}), JavaError);
}

TEST_F(NativeAdClientsTest, OnlyTheCollapseSettingsMayFailAndOnlyAndroidHasClients) {
  IClientFactory& factory = NativeMobileAds::GetClientFactory();
  // With a delay of -1 the first collapse setting fails. The error is logged and the client is
  // still built, but the setting that would follow is never reached.
  EXPECT_TRUE(factory.BuildNativeBannerClient({.DelayCollapseButton = -1}));
  EXPECT_EQ(Logged("Error when settings config: ", Log::Severity::Error), 1);
  EXPECT_THAT(Calls(), Not(HasSubstr("setCollapseButtonHideBanner")));

  // The factory was obtained while the platform was Android, so the platform has to be checked at
  // each build.
  Device::Current().platform = Platform::Desktop;
  EXPECT_THAT([&] { factory.BuildNativeImmersiveClient({}); },
              testing::ThrowsMessage<std::logic_error>("Called BuildNativeImmersiveClient on non-Android runtime"));
}

TEST_F(NativeAdClientsTest, TheLibraryWideClientReachesJavaAndMeasuresTheScreen) {
  IMobileAdsClient& client = *NativeMobileAds::Instance().client;
  InitializationStatus status;
  client.Initialize([&](const InitializationStatus& reported) { status = reported; });
  client.DisableMediationInitialization();
  client.SetApplicationVolume(0.5f);
  client.SetApplicationMuted(true);
  // `Initialize` reports through a callback, and `status` is filled only once this step has run.
  Step();
  EXPECT_EQ(Calls(), "initialize(activity) disable(activity) setAppVolume(0.5) setAppMuted(true)");
  EXPECT_EQ(status.adapters["house"].InitializationState, AdapterState::Ready);
  EXPECT_EQ(client.GetDeviceScale(), 2.75f);
  EXPECT_EQ(client.GetDeviceSafeWidth(), 392);
}

}  // namespace
}  // namespace Kivra::Mediation::AdmobNative::Android
