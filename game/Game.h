#pragma once

#include "app/App.h"

// The game's prelude: inside `Kettlemoor`, the gameplay and every lower layer need no prefix.
namespace Kettlemoor {

namespace GamePlay {}

using namespace Vantorel;
using namespace GamePlay;

}  // namespace Kettlemoor
