#pragma once

#include <boost/describe/enum.hpp>

#include "app/App.h"

namespace Vantorel {

// The game's pool keys are the names of these members: `PoolServer::I()->Pool<T>(ToText(ePool::Pet))`.
enum class ePool { MogwickEntity, Pet, ShieldBreak };
BOOST_DESCRIBE_ENUM(ePool, MogwickEntity, Pet, ShieldBreak)

}  // namespace Vantorel
