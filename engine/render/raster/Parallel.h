#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Runs `work`, which must not throw, for each index below `count` on up to `threads` threads, the caller's included.
// For the main thread only.
void ParallelFor(size_t count, int64_t threads, const std::function<void(size_t)>& work);

}  // namespace Engine
