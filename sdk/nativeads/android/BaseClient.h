#pragma once

#include "sdk/nativeads/android/Utils.h"
#include "sdk/nativeads/common/Clients.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The part of each client that faces Java: it owns the Java ad and turns the library's callbacks, which come on the
// library's threads, into the client's events. Operations pass Java failures on.
class BaseClient {
 protected:
  // The formats give some callbacks different meanings, and log under different names.
  enum class Format { MultiIdBanner, Banner, Full, Immersive };

  BaseClient(Format format, std::shared_ptr<AdClientEvents> events);

  // The Java ad's constructor gets the activity, the callback proxy and then these.
  void CreateJavaAd(const std::string& className, const JavaArgs& args = {});
  // Older versions of the library lack these settings, so a failure is only logged.
  static void ApplyCollapseSettings(JavaObject& config, int delayCollapseButton, bool pressCollapseHideAd);

  void Say(std::string_view line) const;  // Logs under the format's name.
  template <class... Args>
  void SayAndCall(std::string_view line, const std::string& method, const Args&... args) {
    Say(line);
    _nativeAd->Call(method, args...);
  }
  void RequestAd(const std::string& adUnitId, const AdRequest& request);
  std::shared_ptr<IResponseInfoClient> MakeResponseInfoClient() const;

  JavaRef _nativeAd;  // Stays after it is destroyed; what later calls do is the library's business.

 private:
  struct Dialect;
  static const Dialect& DialectOf(Format format);

  const Dialect& dialect_;
  JavaRef callback_;
  JavaRef _activity;
};

using BaseNativeAdClient = BaseClient;
using BaseNativeBanner = BaseClient;

}  // namespace Kivra::Mediation::AdmobNative::Android
