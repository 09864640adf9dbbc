#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ScriptedCall.h"

namespace Services {

// What becomes of one ad, from its load to its close.
struct AdScript {
  float loadDelay = 0;  // Real seconds; the answer never comes before the next frame.
  bool noFill = false;
  bool failsToShow = false;
  bool skipsImpression = false;
  std::optional<double> revenue = 0.004;  // Dollars.
  std::optional<float> closesAfter{};     // A full-screen ad goes after so many real seconds, as if it were closed.
};

// The server's side of one local ad network. By default it starts, and always has an ad; tests change that.
struct AdSupply {
  static constexpr char NO_FILL[] = "No fill";

  AdScript Request(const std::string& unitId) const { return script ? script(unitId) : AdScript{}; }

  ScriptedCall start;
  std::function<AdScript(const std::string& unitId)> script;  // Asked at every load.
};

}  // namespace Services
