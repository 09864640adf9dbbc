/*
 * Declares the helpers that the Android clients share, along with the Java class names they look
 * up. The clients use them to build requests and unpack answers, and a second namespace at the end
 * re-exports the two request helpers for other native ad code.
 */
#pragma once

#include "sdk/core/JavaCalls.h"
#include "sdk/nativeads/NativeAds.h"
#include "services/ads/AdRequest.h"

// Conversions between the SDK's values and Java's. Java failures reach the caller as `JavaError`.
namespace Kivra::Mediation::AdmobNative::Android::Utils {

// The `$` marks a nested class in Java's binary names; a dot there would not be found at run time.
inline constexpr const char* AD_REQUEST_BUILDER_CLASS = "com.google.android.gms.ads.AdRequest$Builder";
inline constexpr const char* MOBILE_ADS_CLASS = "com.google.android.gms.ads.MobileAds";
inline constexpr const char* INITIALIZATION_LISTENER_CLASS =
    "com.google.android.gms.ads.initialization.OnInitializationCompleteListener";
inline constexpr const char* ADMOB_ADAPTER_CLASS = "com.google.ads.mediation.admob.AdMobAdapter";
inline constexpr const char* BUNDLE_CLASS = "android.os.Bundle";
inline constexpr const char* DISPLAY_METRICS_CLASS = "android.util.DisplayMetrics";
inline constexpr const char* NATIVE_AD_CALLBACK_CLASS = "nativeads.bridge.NativeAdCallback";

JavaRef GetCurrentActivityAndroidJavaObject();
// Leaving the plugin version empty drops the "-native-" part from the agent string.
JavaRef GetAdRequestJavaObject(const AdRequest& request, const std::string& nativePluginVersion = {});
std::string BuildVersionString(const std::string& nativePluginVersion = {});

// Takes a reference, so the caller has to rule out null first.
std::vector<std::string> GetKeys(JavaObject& bundleOrMap);
AdExtras GetDictionary(const JavaRef& bundle);  // Empty for a null bundle.
int GetScreenWidth();                           // In density-independent pixels.

}  // namespace Kivra::Mediation::AdmobNative::Android::Utils

namespace Kivra::Mediation::NativeAndroid::AdUtils {
using AdmobNative::Android::Utils::BuildVersionString;
using AdmobNative::Android::Utils::GetAdRequestJavaObject;
}  // namespace Kivra::Mediation::NativeAndroid::AdUtils
