#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/render/raster/Picture.h"

namespace Engine {

// Rasterises pictures on threads of its own, so that no frame waits for them.
class BackgroundPainter {
 public:
  enum class Urgency { Someday, OnScreen };

  struct Order {
    const Picture* picture = nullptr;
    float scale = 0;
    bool silhouette = false;

    auto operator<=>(const Order&) const = default;
  };

  struct Result {
    Order order;
    Bitmap bitmap;  // With the atlas's border.
  };

  static Vec2i PixelsAt(const Picture& picture, float scale);
  static Bitmap PaintNow(const Picture& picture, float scale, bool silhouette);

  void Place(const Order& order, Urgency urgency);  // Does nothing while the same order is open.
  std::optional<Result> TakeResult();

 private:
  struct Job {
    Order order;
    Picture picture;  // A copy, since the run's pictures may be released before the threads have stopped.
  };

  void Serve(std::stop_token stop);

  std::set<Order> open_;

  std::mutex mutex_;
  std::condition_variable_any placed_;
  std::deque<Job> jobs_;
  std::deque<Result> results_;
  std::vector<std::jthread> threads_;  // Last, so that they have stopped before the rest goes.
};

}  // namespace Engine
