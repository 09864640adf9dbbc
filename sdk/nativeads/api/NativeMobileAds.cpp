#include "sdk/nativeads/api/NativeMobileAds.h"

#include <map>

#include "engine/core/PerRun.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/Device.h"
#include "sdk/nativeads/android/GoogleMobileAdsClientFactory.h"
#include "sdk/nativeads/editor/GoogleMobileAdsClientFactory.h"

namespace Kivra::Mediation::AdmobNative::Api {
namespace {

struct State {
  std::map<std::string, NativeMobileAds::FactoryMaker> makers{
      {NativeMobileAds::ANDROID_FACTORY, [] { return std::make_shared<Android::GoogleMobileAdsClientFactory>(); }},
      {NativeMobileAds::EDITOR_FACTORY, [] { return std::make_shared<Editor::GoogleMobileAdsClientFactory>(); }},
  };
  std::shared_ptr<IClientFactory> clientFactory;
  std::atomic<bool> raiseOnMainThread = false;
};

std::string FactoryTypeName() {
  const Platform platform = Device::Current().platform;
  if (platform == Platform::IOS) return NativeMobileAds::IOS_FACTORY;
  return platform == Platform::Android ? NativeMobileAds::ANDROID_FACTORY : NativeMobileAds::EDITOR_FACTORY;
}

}  // namespace

NativeMobileAds& NativeMobileAds::Instance() { return PerRun<NativeMobileAds>(); }

bool NativeMobileAds::RaiseAdEventsOnMainThread() { return PerRun<State>().raiseOnMainThread; }
void NativeMobileAds::SetRaiseAdEventsOnMainThread(bool on) { PerRun<State>().raiseOnMainThread = on; }

void NativeMobileAds::RaiseAction(std::function<void()> action) {
  if (!action) return;
  if (RaiseAdEventsOnMainThread() && !Scheduler::IsMainThread()) {
    Scheduler::Post(std::move(action));
  } else {
    action();
  }
}

IClientFactory& NativeMobileAds::GetClientFactory() {
  State& state = PerRun<State>();
  if (!state.clientFactory) {
    const std::string typeName = FactoryTypeName();
    const auto maker = state.makers.find(typeName);
    if (maker == state.makers.end()) throw std::runtime_error(typeName + " type could not be found.");
    state.clientFactory = maker->second();
  }
  return *state.clientFactory;
}

void NativeMobileAds::RegisterClientFactory(const std::string& typeName, FactoryMaker make) {
  PerRun<State>().makers[typeName] = std::move(make);
}

std::shared_ptr<IMobileAdsClient> NativeMobileAds::GetMobileAdsClient() {
  return GetClientFactory().MobileAdsInstance();
}

}  // namespace Kivra::Mediation::AdmobNative::Api
