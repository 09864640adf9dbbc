#include "engine/render/raster/Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

constexpr int64_t MOST_THREADS = 6;

// The threads stay for the run. A frame then waits only for work that was begun, never for a thread to be scheduled.
class Workers {
 public:
  void Run(size_t count, int64_t helpers, const std::function<void(size_t)>& work) {
    std::unique_lock lock(mutex_);
    while (std::ssize(threads_) < helpers) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    job_ = {.work = &work, .count = count};
    for (int64_t i = 0; i < helpers; ++i) posted_.notify_one();
    TakeWork(lock);
    finished_.wait(lock, [this] { return job_.done == job_.count; });
  }

 private:
  struct Job {
    const std::function<void(size_t)>* work = nullptr;
    size_t count = 0, taken = 0, done = 0;
  };

  void Serve(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (posted_.wait(lock, stop, [this] { return job_.taken < job_.count; })) TakeWork(lock);
  }

  void TakeWork(std::unique_lock<std::mutex>& lock) {
    while (job_.taken < job_.count) {
      const size_t index = job_.taken++;
      lock.unlock();
      (*job_.work)(index);
      lock.lock();
      if (++job_.done == job_.count) finished_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::condition_variable finished_;
  Job job_;
  std::vector<std::jthread> threads_;  // Last, so that they have stopped before the rest goes.
};

}  // namespace

void ParallelFor(size_t count, int64_t threads, const std::function<void(size_t)>& work) {
  static const int64_t cores = std::thread::hardware_concurrency();
  PerRun<Workers>().Run(count, std::min({threads, static_cast<int64_t>(count), cores, MOST_THREADS}) - 1, work);
}

}  // namespace Engine
