#pragma once

#include <limits>

#include "engine/core/Action.h"

namespace Services {

// How a local service answers one kind of request. By default it succeeds on the next frame; tests change that.
struct ScriptedCall {
  static constexpr float NEVER = std::numeric_limits<float>::infinity();

  float delaySeconds = 0;  // Real time.
  bool fails = false;
  bool throws = false;  // At the call, so that no answer follows.
  int requestCount = 0;

  // Never answers at once, nor before the first scene's first-frame hooks: start-up relies on that, as it can with a
  // service across a network.
  void Answer(Engine::Action<bool> onDone);
};

}  // namespace Services
