/*
 * Passes orders to two painting threads, and bitmaps back, through two queues under one mutex.
 * `Place` and `TakeResult` share `open_`, which the painting threads do not touch, so both must be
 * called from the same thread. An order stays open until its result is taken; one whose picture
 * fails gives no result and stays open, so it is not tried again.
 */
#include "engine/render/raster/BackgroundPainter.h"

#include <glm/common.hpp>

#include "engine/platform/Assets.h"
#include "engine/render/raster/Atlas.h"

namespace Engine {
namespace {

constexpr size_t THREADS = 2;

}  // namespace

Vec2i BackgroundPainter::PixelsAt(const Picture& picture, float scale) {
  // At least one pixel each way: 100 by 30 at 0.01 would otherwise round to 1 by 0.
  return glm::max(glm::round(picture.Size() * scale), 1.0f);
}

Bitmap BackgroundPainter::PaintNow(const Picture& picture, float scale, bool silhouette) {
  Bitmap bitmap = picture.Rasterize(PixelsAt(picture, scale));
  if (silhouette) {
    for (Pixel& pixel : bitmap.pixels) pixel = WhitePixel(pixel >> 24);
  }
  return bitmap;
}

void BackgroundPainter::Place(const Order& order, Urgency urgency) {
  if (!open_.insert(order).second) return;
  while (threads_.size() < THREADS) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
  const std::lock_guard lock(mutex_);
  // On-screen orders overtake all that wait, the newest first.
  jobs_.insert(urgency == Urgency::OnScreen ? jobs_.begin() : jobs_.end(), {order, *order.picture});
  placed_.notify_one();
}

std::optional<BackgroundPainter::Result> BackgroundPainter::TakeResult() {
  const std::lock_guard lock(mutex_);
  if (results_.empty()) return std::nullopt;
  Result result = std::move(results_.front());
  results_.pop_front();
  open_.erase(result.order);
  return result;
}

void BackgroundPainter::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // The wait also returns true when stopped with jobs left; the second test is what abandons them.
  while (placed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    std::optional<Bitmap> bitmap;
    try {
      bitmap = Atlas::WithBorder(PaintNow(job.picture, job.order.scale, job.order.silhouette));
    } catch (const AssetError&) {
      // Reported when the picture is drawn and has no raster at all.
    }
    lock.lock();
    if (bitmap) results_.push_back({job.order, std::move(*bitmap)});
  }
}

}  // namespace Engine
