/*
 * Builds Java ad requests from C++ ones and reads Java maps, bundles and screen metrics back. A
 * request is assembled on a Java builder from keywords, the agent string, the general extras and
 * then the extras of each mediation entry, and is built at the end. The reading helpers copy their
 * results into C++ containers, so these no longer depend on the Java objects.
 */
#include "sdk/nativeads/android/Utils.h"

#include "engine/core/Math.h"
#include "sdk/nativeads/android/DisplayMetrics.h"

namespace Kivra::Mediation::AdmobNative::Android::Utils {
namespace {

// These two tell the ad network which engine is asking.
constexpr const char* AGENT_PREFIX = "kivra-";
constexpr const char* ENGINE_MARKER_KEY = "is_kivra";

// The fixed entries are written last, so they replace any extras of the caller that use the same
// keys.
JavaRef MakeExtrasBundle(const AdExtras& extras) {
  const JavaRef bundle = JavaBridge::Current().New(BUNDLE_CLASS);
  for (const auto& [key, value] : extras) bundle->Call("putString", key, value);
  bundle->Call("putString", ENGINE_MARKER_KEY, "1");
  bundle->Call("putString", "adw", "true");
  return bundle;
}

void AddMediationExtras(JavaObject& requestBuilder, const MediationExtras& entry) {
  const JavaRef extrasBuilder = JavaBridge::Current().New(entry.AndroidMediationExtraBuilderClassName);
  const JavaRef map = JavaBridge::Current().New("java.util.HashMap");
  for (const auto& [key, value] : entry.Extras) map->Call("put", key, value);

  const auto bundle = extrasBuilder->Call<JavaRef>("buildExtras", map);
  // No bundle means this entry has nothing to add; the request goes on without it.
  if (!bundle) return;
  // The same bundle is registered for network adapters and for custom events, under the one
  // adapter class.
  for (const char* add : {"addNetworkExtrasBundle", "addCustomEventExtrasBundle"}) {
    requestBuilder.Call(add, extrasBuilder->Call<JavaRef>("getAdapterClass"), bundle);
  }
}

}  // namespace

JavaRef GetCurrentActivityAndroidJavaObject() { return JavaBridge::Current().CurrentActivity(); }

JavaRef GetAdRequestJavaObject(const AdRequest& request, const std::string& nativePluginVersion) {
  JavaBridge& java = JavaBridge::Current();
  const JavaRef builder = java.New(AD_REQUEST_BUILDER_CLASS);
  for (const std::string& keyword : request.Keywords) builder->Call("addKeyword", keyword);
  builder->Call("setRequestAgent", BuildVersionString(nativePluginVersion));
  const JavaRef extras = MakeExtrasBundle(request.Extras);
  builder->Call("addNetworkExtrasBundle", java.Class(ADMOB_ADAPTER_CLASS), extras);
  for (const MediationExtras& entry : request.MediationExtras) AddMediationExtras(*builder, entry);
  return builder->Call<JavaRef>("build");
}

// With an `AdRequest::Version` of 3.0 and a plugin version of 1.2, this gives
// "kivra-3.0-native-1.2"; without a plugin version it stops at "kivra-3.0".
std::string BuildVersionString(const std::string& nativePluginVersion) {
  const std::string agent = std::string(AGENT_PREFIX) + AdRequest::Version;
  return nativePluginVersion.empty() ? agent : agent + "-native-" + nativePluginVersion;
}

// Java sets have no index, so the keys are copied to an array first. Works on bundles and maps
// alike, as both have `keySet`.
std::vector<std::string> GetKeys(JavaObject& bundleOrMap) {
  const auto keySet = bundleOrMap.Call<JavaRef>("keySet");
  const int count = NotNull(keySet).Call<int>("size");
  const auto array = keySet->Call<JavaRef>("toArray");

  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(NotNull(array).Call<std::string>("get", i));
  return keys;
}

// Needs a real `Bundle` when not null: a Java map would pass `GetKeys` but has no `getString`.
AdExtras GetDictionary(const JavaRef& bundle) {
  AdExtras dictionary;
  if (!bundle) return dictionary;
  for (const std::string& key : GetKeys(*bundle)) dictionary[key] = bundle->Call<std::string>("getString", key);
  return dictionary;
}

int GetScreenWidth() {
  const DisplayMetrics metrics;
  // Goes through `SaturateToInt` because a plain cast of a float outside the range of `int` is
  // undefined.
  return SaturateToInt(static_cast<float>(metrics.WidthPixels()) / metrics.Density());
}

}  // namespace Kivra::Mediation::AdmobNative::Android::Utils
