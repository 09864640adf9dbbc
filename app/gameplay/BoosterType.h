/*
 * Lists the boosters and describes them to Boost; reordering them would change saved meanings.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "app/App.h"

namespace Vantorel {

// Saved by number.
enum class BoosterType { None, Shield, Speed, Trap, Pet, LegendarySkin };
BOOST_DESCRIBE_ENUM(BoosterType, None, Shield, Speed, Trap, Pet, LegendarySkin)

}  // namespace Vantorel
