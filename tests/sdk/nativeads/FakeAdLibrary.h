/*
 * Replaces the Java side so that the real Android clients can run in tests without a device. An
 * object created with a listener as its second argument counts as an ad and is stored in `ads`. A
 * client's calls arrive in Invoke, which records them and updates a little state, while Fill, Fail
 * and Report send events back through the listener to the client. NativeAdsTest installs the
 * library before the test body runs and adds a helper that fails loads in a row.
 */
#pragma once

#include <map>

#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "sdk/nativeads/NativeAdsStartUp.h"
#include "support/EngineTest.h"

namespace Kivra::Extensions::NativeAds {

// A Java object that notes its calls, such as "show True", and keeps the little state that controllers ask about.
class FakeJavaObject : public JavaObject {
 public:
  JavaValue Field(const std::string&) override { return {}; }
  JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
    // Thrown before anything is recorded, so a broken call appears neither in `calls` nor in the
    // state.
    if (method == throwsOn) throw JavaError("broken " + method);
    // Queries return early and are left out of `calls`, which therefore lists only commands. Fail
    // passes a plain object as the error, and this line gives it its message.
    if (method == "getMessage" || method == "toString") return "no fill";
    if (method == "isShow" || method == "isVisible" || method == "isShowing") return visible;
    if (method == "getExpanded" || method == "isExpanded") return expanded;
    if (method == "isAdAvailable") return available;

    // Other methods leave `visible` alone, so "showDelay 1500" is recorded without making the ad
    // visible.
    if (method == "show" || method == "updatePositionAndShow" || method == "hide") visible = method != "hide";
    std::string call = method;
    for (const JavaValue& arg : args) {
      if (const auto* text = std::get_if<std::string>(&arg)) call += " " + *text;
      if (const auto* number = std::get_if<int32_t>(&arg)) call += " " + std::to_string(*number);
      if (const auto* number = std::get_if<int64_t>(&arg)) call += " " + std::to_string(*number);
      // Any bool argument also becomes the expanded state: "show True" expands the ad and
      // "setExpanded False" collapses it. Arguments of other types, such as Java objects, are left
      // out of the text.
      if (const auto* flag = std::get_if<bool>(&arg)) call += " " + ToText(expanded = *flag);
    }
    calls.push_back(call);
    return {};
  }

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  bool IsReleased() const { return callback.expired(); }
  void Report(const std::string& method, const JavaArgs& args = {}) const {
    // The locked pointer keeps the listener alive during the call, even if the handler drops its
    // client. After release, a report does nothing.
    if (const auto proxy = callback.lock()) proxy->Invoke(method, args);
  }
  void Fill() {
    // Set before the event, because a listener may ask at once whether the ad is available.
    available = true;
    Report("onNativeAdLoaded");
  }
  void Fail(const std::string& method = "onNativeAdFailedToLoad") const {
    Report(method, {JavaRef(std::make_shared<FakeJavaObject>())});
  }

  std::vector<std::string> calls;
  std::string throwsOn;
  bool visible = false, expanded = false, available = false;
  // Weak, so that the fake does not keep a client alive. An expired pointer thus shows that the
  // client has let go of its listener.
  std::weak_ptr<JavaObject> callback;
};

// Stands in for the Java side, beneath the real Android clients. Tests answer each load by hand.
class FakeAdLibrary : public JavaBridge {
 public:
  JavaRef New(const std::string&, const JavaArgs& args) override {
    const auto object = std::make_shared<FakeJavaObject>();
    // Objects made without a listener are returned but not stored, so Ad() finds only ads.
    if (args.size() >= 2 && std::holds_alternative<JavaRef>(args[1])) {
      object->callback = std::get<JavaRef>(args[1]);
      ads.push_back(object);
    }
    return object;
  }
  JavaRef Class(const std::string&) override { return std::make_shared<FakeJavaObject>(); }
  JavaRef CurrentActivity() override { return std::make_shared<FakeJavaObject>(); }
  JavaRef Proxy(const std::string&, ProxyHandler handler) override {
    return std::make_shared<Callback>(std::move(handler));
  }

  std::vector<std::shared_ptr<FakeJavaObject>> ads;

 private:
  struct Callback : FakeJavaObject {
    explicit Callback(ProxyHandler call) : handler(std::move(call)) {}
    JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
      handler(method, args);
      return {};
    }
    ProxyHandler handler;
  };
};

class NativeAdsTest : public EngineTest {
 protected:
  NativeAdsTest() {
    NativeAdsStartUp::Early();
    JavaBridge::Install(library);
    Device::Current().platform = Platform::Android;
  }

  static void LeaveTheDevice() { Device::Current().platform = Platform::Desktop; }
  FakeJavaObject& Ad() const { return *library->ads.at(library->ads.size() - 1); }

  // Fails every load until no further one comes. Gives each load's call and the whole seconds since the last failure.
  std::vector<std::string> FailEveryLoad(size_t atMost = 10) {
    // A load must already have been made, otherwise at() throws.
    std::vector<std::string> tries{Ad().calls.at(0)};
    while (tries.size() < atMost) {
      const size_t made = library->ads.size();
      int frames = 0;
      // Only a new ad object counts as a further load; a refresh on the same object does not. The
      // search ends after 900 frames, which is 15 seconds at 60 frames a second.
      for (Ad().Fail(); library->ads.size() == made && frames < 900; ++frames) Step();
      if (library->ads.size() == made) break;
      // Rounding hides the odd frame: 121 frames are 2.02 seconds and give "after 2".
      tries.push_back(Ad().calls.at(0) + " after " + std::to_string(RoundToInt(frames / 60.0)));
    }
    return tries;
  }

  const std::shared_ptr<FakeAdLibrary> library = std::make_shared<FakeAdLibrary>();
};

}  // namespace Kivra::Extensions::NativeAds
