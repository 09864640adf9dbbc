#pragma once

#include "engine/platform/Java.h"
#include "sdk/core/Kivra.h"

namespace Kivra::Core {

// For chains of Java calls, in which a null is a failure like any other: `NotNull(activity).Call<JavaRef>(...)`.
inline JavaObject& NotNull(const JavaRef& object) {
  if (!object) throw JavaError("A Java call returned null");
  return *object;
}

}  // namespace Kivra::Core
