/*
 * Counts the request, then either throws at the call or schedules an answer whose outcome is
 * already fixed.
 */
#include "services/ScriptedCall.h"

#include <stdexcept>

#include "engine/core/Scheduler.h"

namespace Services {

void ScriptedCall::Answer(Engine::Action<bool> onDone) {
  ++requestCount;
  if (throws) throw std::runtime_error("the service is out of order");
  Engine::Scheduler::AfterReal(delaySeconds, [onDone, succeeded = !fails] { onDone(succeeded); });
}

}  // namespace Services
