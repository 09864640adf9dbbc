#pragma once

#include <functional>

#include "sdk/nativeads/common/Clients.h"

namespace Kivra::Mediation::AdmobNative::Api {

// What the four formats share: the platform's client factory, and the way of ad events to the main thread.
class NativeMobileAds {
 public:
  using FactoryMaker = std::function<std::shared_ptr<IClientFactory>()>;

  static constexpr const char* ANDROID_FACTORY = "Kivra.Mediation.AdmobNative.Android.GoogleMobileAdsClientFactory";
  static constexpr const char* EDITOR_FACTORY = "Kivra.Mediation.AdmobNative.Editor.GoogleMobileAdsClientFactory";
  static constexpr const char* IOS_FACTORY = "Vantorel.GoogleMobileAdsClientFactory,VantorelIOS";

  static NativeMobileAds& Instance();

  // Off until start-up turns it on. While off, events run on the thread that raised them.
  static bool RaiseAdEventsOnMainThread();
  static void SetRaiseAdEventsOnMainThread(bool on);
  static void RaiseAction(std::function<void()> action);

  // Made on first need and kept. Throws when the platform's factory is not part of the program.
  static IClientFactory& GetClientFactory();
  // Supplies a factory that ships apart from this package, or replaces one before its first use.
  static void RegisterClientFactory(const std::string& typeName, FactoryMaker make);

  const std::shared_ptr<IMobileAdsClient> client = GetMobileAdsClient();

 private:
  static std::shared_ptr<IMobileAdsClient> GetMobileAdsClient();
};

}  // namespace Kivra::Mediation::AdmobNative::Api
