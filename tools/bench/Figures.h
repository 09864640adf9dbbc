#pragma once

#include <span>
#include <string_view>

#include "bench/Session.h"

namespace Bench {

// One line of the report. It is measured in a process of its own, on a session that has just become playable.
struct Figure {
  std::string_view name;
  Session::Mode mode;
  double (*measure)(Session& session, Clock::time_point launch);
};

std::span<const Figure> AllFigures();

}  // namespace Bench
