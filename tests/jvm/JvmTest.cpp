/*
 * Starts a Java machine on first use and sets up each test as an Android run without an activity.
 */
#include "jvm/JvmTest.h"

#include "engine/jni/JniBridge.h"
#include "engine/platform/Device.h"

namespace Engine {
namespace {

JavaVM* StartMachine() {
  std::string flags[] = {"-Djava.class.path=" CLASS_PATH, "-Xcheck:jni", "-Xmx128m", "-XX:+UseSerialGC", "-Xint"};
  std::vector<JavaVMOption> options;
  // Each option points into its string, so the loop takes references and `flags` has to outlive
  // the call that creates the machine.
  for (std::string& flag : flags) options.push_back({flag.data()});
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};

  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw JavaError("The Java machine did not start");
  return machine;
}

}  // namespace

JvmTest::JvmTest(Program programToRun) : EngineTest(std::move(programToRun)) {
  static JavaVM* const machine = StartMachine();
  // Installed before `SetCurrentActivity`, which already calls through the bridge.
  JavaBridge::Install(MakeJniBridge(machine));
  Device::Current().platform = Platform::Android;
  SetCurrentActivity(nullptr);
}

void JvmTest::SetCurrentActivity(const JavaRef& activity) {
  Java().Class("engine.jni.Player")->Call("setCurrentActivity", activity);
}

}  // namespace Engine
