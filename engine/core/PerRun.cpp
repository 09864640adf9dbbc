#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

struct Resets {
  std::mutex mutex;
  std::vector<std::function<void()>> pending;
};

Resets& AllResets() {
  static Resets resets;
  return resets;
}

std::function<void()> TakeLatestReset() {
  Resets& resets = AllResets();
  const std::lock_guard lock(resets.mutex);
  if (resets.pending.empty()) return nullptr;
  auto latest = std::move(resets.pending.back());
  resets.pending.pop_back();
  return latest;
}

}  // namespace

void AtRunEnd(std::function<void()> reset) {
  const std::lock_guard lock(AllResets().mutex);
  AllResets().pending.push_back(std::move(reset));
}

// One at a time, since a reset may touch state that then registers anew.
void EndRun() {
  while (const auto reset = TakeLatestReset()) reset();
}

}  // namespace Engine
