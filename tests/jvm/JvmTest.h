#pragma once

#include "engine/platform/Java.h"
#include "support/EngineTest.h"

namespace Engine {

// A simulated run on an Android device whose `JavaBridge` leads into a real Java machine, with the classes under
// `tests/jvm/java` on its class path. A process has only one machine, so Java's static state outlives a test.
// `Restart` goes back to the desktop.
class JvmTest : public EngineTest {
 protected:
  explicit JvmTest(Program program = {});

  static JavaBridge& Java() { return JavaBridge::Current(); }
  static void SetCurrentActivity(const JavaRef& activity);  // Each test starts without one.
};

}  // namespace Engine
