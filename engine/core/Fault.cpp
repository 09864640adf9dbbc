/*
 * Keeps one atomic tally of faults for the whole process and logs each fault's message.
 */
#include "engine/core/Fault.h"

#include <atomic>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

std::atomic<int> faultCount = 0;

}  // namespace

void ReportFault(std::string_view message) {
  ++faultCount;
  Log::Write(Log::Severity::Fault, message);
}

int FaultCount() { return faultCount; }

}  // namespace Engine
