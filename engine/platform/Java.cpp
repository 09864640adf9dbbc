/*
 * Answers a handful of Java calls on a machine without Java, by handing out small objects whose
 * tables lead from one to the next. The values are read from `Device` and `Screen` at the moment
 * an object is requested, so later changes show only in newly requested objects. Each run has its
 * own bridge, which `Install` can replace.
 */
#include "engine/platform/Java.h"

#include <algorithm>
#include <map>

#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// Android defines a dp as one pixel at 160 dots per inch.
constexpr float DPI_OF_ONE_DP = 160;

// An object whose methods and fields have fixed answers.
class Answers : public JavaObject {
 public:
  using Table = std::map<std::string, JavaValue>;

  explicit Answers(Table table) : table_(std::move(table)) {}

  // Arguments are ignored, and methods share one table with fields.
  JavaValue Invoke(const std::string& method, const JavaArgs&) override { return Field(method); }
  JavaValue Field(const std::string& name) override {
    const auto found = table_.find(name);
    // Throwing matters here, since a null would read as a valid 0 or empty text in `FromJava`.
    if (found == table_.end()) throw JavaError(name + " is not available on the desktop");
    return found->second;
  }

 private:
  Table table_;
};

JavaRef Answering(Answers::Table table) { return std::make_shared<Answers>(std::move(table)); }
JavaRef Answering(const std::string& name, const JavaValue& value) { return Answering({{name, value}}); }

// There is no Java here: the device questions are answered from `Device` and `Screen`, and everything else fails.
class DesktopBridge : public JavaBridge {
 public:
  JavaRef New(const std::string& className, const JavaArgs&) override { ThrowMissing(className); }
  JavaRef Proxy(const std::string& interfaceName, ProxyHandler) override { ThrowMissing(interfaceName); }

  JavaRef Class(const std::string& className) override {
    if (className != "com.google.android.gms.ads.identifier.AdvertisingIdClient") ThrowMissing(className);
    return Answering("getAdvertisingIdInfo", Answering("getId", Device::Current().advertisingId));
  }

  JavaRef CurrentActivity() override {
    const Device& device = Device::Current();
    // A shorter side of 1080 pixels at 320 dpi gives 1080 * 160 / 320 = 540.
    const int smallestWidth =
        FloorToInt(std::min(Screen::Width(), Screen::Height()) * DPI_OF_ONE_DP / Screen::Current().dpi);
    return Answering(
        {{"getPackageName", device.appIdentifier},
         {"getPackageManager", Answering("getPackageInfo", Answering("versionCode", device.appVersionCode))},
         {"getResources", Answering("getConfiguration", Answering("smallestScreenWidthDp", smallestWidth))}});
  }

 private:
  [[noreturn]] static void ThrowMissing(const std::string& className) {
    throw JavaError("java.lang.ClassNotFoundException: " + className);
  }
};

// The default member value gives each new run the desktop bridge without any set-up.
struct Installed {
  std::shared_ptr<JavaBridge> bridge = std::make_shared<DesktopBridge>();
};

}  // namespace

JavaBridge& JavaBridge::Current() { return *PerRun<Installed>().bridge; }

void JavaBridge::Install(std::shared_ptr<JavaBridge> bridge) {
  // A null bridge brings the desktop one back. References from an earlier `Current` must not be
  // used after this, as the old bridge may be gone.
  PerRun<Installed>() = bridge ? Installed{std::move(bridge)} : Installed{};
}

}  // namespace Engine
