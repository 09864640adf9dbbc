/*
 * Implements the fullscreen format by passing commands and queries to a Java ad made in the
 * constructor. `BaseClient` supplies the load request, the logged calls and the response info,
 * while timing and visibility are left to the Java object.
 */
#pragma once

#include "sdk/nativeads/android/BaseClient.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The fullscreen ad over its Java counterpart.
class NativeFullClient : public INativeFullClient, private BaseClient {
 public:
  // The interface base comes first in the class, so `events` exists by the time `BaseClient`
  // receives it.
  NativeFullClient() : BaseClient(Format::Full, events) { CreateJavaAd("nativeads.bridge.NativeFullScreenAd"); }

  void CreateNativeFull() override { Say("CreateNativeFull called."); }
  void LoadAd(const std::string& adUnitId, const AdRequest& request) override { RequestAd(adUnitId, request); }
  void Show() override { SayAndCall("Showing native ad.", "show"); }
  // The value stays 64 bits wide on its way to Java, and zero or negative delays are passed on
  // unchanged.
  void ShowDelay(int64_t milliseconds) override {
    SayAndCall("Showing native ad with delay " + std::to_string(milliseconds) + ".", "showDelay", milliseconds);
  }
  void StartCountdown() override { SayAndCall("startCountdown.", "startCountdown"); }
  void Hide() override { SayAndCall("Hiding native ad.", "hide"); }
  void DestroyNativeFull() override { SayAndCall("Destroying native ad.", "destroy"); }

  bool IsAdAvailable() const override { return _nativeAd->Call<bool>("isAdAvailable"); }
  // The Java getter is called `isShow` here, unlike the `isVisible` of the multi-id banner.
  bool IsVisible() const override { return _nativeAd->Call<bool>("isShow"); }
  std::string GetAdUnitID() const override { return _nativeAd->Call<std::string>("getAdUnitId"); }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return MakeResponseInfoClient(); }
};

}  // namespace Kivra::Mediation::AdmobNative::Android
