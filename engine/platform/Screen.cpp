/*
 * Keeps a single Screen for each run, which the static getters read.
 */
#include "engine/platform/Screen.h"

#include "engine/core/PerRun.h"

namespace Engine {

Screen& Screen::Current() { return PerRun<Screen>(); }

}  // namespace Engine
