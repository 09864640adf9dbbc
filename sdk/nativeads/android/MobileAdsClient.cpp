/*
 * Forwards library-wide calls to static methods of the Java `MobileAds` class and reads display
 * figures through the current activity. `Initialize` hands Java a proxy listener, turns the status
 * it receives into plain values and passes them to the caller's action through
 * `NativeMobileAds::RaiseAction`. The client itself lives in per-run storage and is made on first
 * use.
 */
#include "sdk/nativeads/android/MobileAdsClient.h"

#include "engine/core/PerRun.h"
#include "sdk/nativeads/android/Utils.h"
#include "sdk/nativeads/api/NativeMobileAds.h"

namespace Kivra::Mediation::AdmobNative::Android {
namespace {

JavaRef Library() { return JavaBridge::Current().Class(Utils::MOBILE_ADS_CLASS); }

// Only the state named READY counts as ready; any other name becomes `NotReady`.
InitializationStatus ReadStatus(const JavaRef& javaStatus) {
  InitializationStatus status;
  const auto adapters = NotNull(javaStatus).Call<JavaRef>("getAdapterStatusMap");
  for (const std::string& name : Utils::GetKeys(NotNull(adapters))) {
    const auto adapter = adapters->Call<JavaRef>("get", name);
    const auto state = NotNull(adapter).Call<JavaRef>("getInitializationState");
    status.adapters[name] = {
        NotNull(state).Call<std::string>("name") == "READY" ? AdapterState::Ready : AdapterState::NotReady,
        adapter->Call<std::string>("getDescription")};
  }
  return status;
}

}  // namespace

// Being nested, it may use the private constructor, which `std::make_shared<MobileAdsClient>`
// could not.
struct MobileAdsClient::Holder {
  MobileAdsClient client;
};

std::shared_ptr<MobileAdsClient> MobileAdsClient::Instance() {
  auto& holder = PerRun<std::shared_ptr<Holder>>();
  if (!holder) holder = std::make_shared<Holder>();
  // An aliasing pointer: it points at the client but shares ownership of the holder around it.
  return {holder, &holder->client};
}

void MobileAdsClient::Initialize(Action<const InitializationStatus&> initCompleteAction) {
  const auto onJavaCall = [initCompleteAction](const std::string& method, const JavaArgs& args) {
    if (method != "onInitializationComplete") return;
    // Read before the hand-over, so the raised action carries plain values instead of a Java
    // reference.
    const InitializationStatus status = ReadStatus(FromJava<JavaRef>(args.at(0)));
    NativeMobileAds::RaiseAction([initCompleteAction, status] { initCompleteAction(status); });
  };
  initListener_ = JavaBridge::Current().Proxy(Utils::INITIALIZATION_LISTENER_CLASS, onJavaCall);
  Library()->Call("initialize", Utils::GetCurrentActivityAndroidJavaObject(), initListener_);
}

void MobileAdsClient::DisableMediationInitialization() {
  Library()->Call("disableMediationAdapterInitialization", Utils::GetCurrentActivityAndroidJavaObject());
}

void MobileAdsClient::SetApplicationVolume(float volume) { Library()->Call("setAppVolume", volume); }
void MobileAdsClient::SetApplicationMuted(bool muted) { Library()->Call("setAppMuted", muted); }

float MobileAdsClient::GetDeviceScale() const {
  const auto resources = NotNull(Utils::GetCurrentActivityAndroidJavaObject()).Call<JavaRef>("getResources");
  return NotNull(NotNull(resources).Call<JavaRef>("getDisplayMetrics")).Get<float>("density");
}

// Already divided by the density: 1080 pixels at density 3 give 360.
int MobileAdsClient::GetDeviceSafeWidth() const { return Utils::GetScreenWidth(); }

}  // namespace Kivra::Mediation::AdmobNative::Android
