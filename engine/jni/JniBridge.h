#pragma once

#include <jni.h>

#include <memory>

#include "engine/platform/Java.h"

namespace Engine {

// The bridge into a running Java machine that has the classes of `engine/jni/java` on its class path. Make it on a
// thread that sees those classes; it then works from any thread. Throws `JavaError` when they are missing.
std::shared_ptr<JavaBridge> MakeJniBridge(JavaVM* machine);

}  // namespace Engine
