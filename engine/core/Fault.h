#pragma once

#include <exception>
#include <string_view>

namespace Engine {

// An engine fault is an exception that escaped from a callback, or a broken asset. It is logged whatever the log switch
// says, and the frame goes on. Tests and the playtest driver fail on one.
void ReportFault(std::string_view message);
int FaultCount();

template <class F>
void Guarded(F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(error.what());
  }
}

}  // namespace Engine
