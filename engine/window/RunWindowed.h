#pragma once

#include "engine/Runtime.h"

namespace Engine {

// The whole of a desktop program's `main`: reads the command line and runs in a window until it is closed or the
// process is told to end. Gives the exit status: 1 when it could not start, 2 for wrong arguments.
int RunWindowed(int argc, const char* const* argv, const Program& program);

}  // namespace Engine
