#pragma once

#include "sdk/core/Kivra.h"

// The application layer's prelude: inside `Vantorel`, the engine, the widget kit and the SDK need no prefix.
namespace Vantorel {

namespace Manager {}

using namespace Kivra;
using namespace Manager;

}  // namespace Vantorel
