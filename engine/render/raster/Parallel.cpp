#include "engine/render/raster/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Engine {

void ParallelFor(size_t count, int64_t threads, const std::function<void(size_t)>& work) {
  constexpr int64_t MOST_THREADS = 6;
  threads =
      std::min<int64_t>({threads, static_cast<int64_t>(count), std::thread::hardware_concurrency(), MOST_THREADS});

  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    for (size_t index = next++; index < count; index = next++) work(index);
  };
  std::vector<std::jthread> others;
  for (int64_t i = 1; i < threads; ++i) others.emplace_back(takeWork);
  takeWork();
}

}  // namespace Engine
