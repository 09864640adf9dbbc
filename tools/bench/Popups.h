#pragma once

#include "bench/Session.h"

namespace Bench {

// Opens each popup of the panel table once, as the game does. In milliseconds.
double SlowestFrameOfFirstOpenings(Session& session);

}  // namespace Bench
