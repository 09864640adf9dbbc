#include "engine/render/raster/Atlas.h"

#include <utility>

#include "engine/core/Fault.h"
#include "engine/render/raster/Parallel.h"

namespace Engine {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int LARGEST_SHARED_SIDE = 400;
constexpr int SHELF_STEP = 8;
constexpr int PASSES_BETWEEN_COMPACTIONS = 60;
constexpr double SPARSE_SHARE = 0.125;
constexpr int TEXELS_WORTH_A_THREAD = 4000;

int64_t Texels(Vec2i size) { return int64_t{size.x} * size.y; }

std::optional<Vec2i> FindRoom(AtlasPage& page, Vec2i size) {
  const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
  for (AtlasPage::Shelf& shelf : page.shelves) {
    if (shelf.height < height || shelf.height > height * 4 / 3 || shelf.filled + size.x > PAGE_SIDE) continue;
    return Vec2i{std::exchange(shelf.filled, shelf.filled + size.x), shelf.top};
  }
  const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
  if (top + height > PAGE_SIDE) return std::nullopt;
  page.shelves.push_back({top, height, size.x});
  return Vec2i{0, top};
}

// The edge texels are repeated once all round, so that filtering never reaches a neighbour and tiles meet exactly.
void CopyWithBorder(const Bitmap& source, const AtlasSlot& slot) {
  const auto [origin, size] = slot.area;
  for (int y = -1; y <= size.y; ++y) {
    const Pixel* from = source.Row(std::clamp(y, 0, size.y - 1));
    Pixel* to = slot.page->bitmap.Row(origin.y + y) + origin.x;
    std::copy_n(from, size.x, to);
    to[-1] = from[0];
    to[size.x] = from[size.x - 1];
  }
}

}  // namespace

AtlasSlot Atlas::Add(Vec2i size, std::function<Bitmap()> paint) {
  AtlasSlot slot = Allocate(size + 2);
  slot.page->written.push_back(slot.area);
  slot.page->lastUsed = pass_;
  slot.area = {slot.area.origin + 1, size};
  jobs_.push_back({slot, std::move(paint)});
  ++rastersMade_;
  return slot;
}

AtlasSlot Atlas::Allocate(Vec2i size) {
  const bool shares =
      size.y <= LARGEST_SHARED_SIDE && size.x <= PAGE_SIDE && Texels(size) <= Texels(Vec2i{LARGEST_SHARED_SIDE}) / 2;
  for (const auto& page : pages_) {
    if (!shares || page->shelves.empty()) continue;
    if (const auto origin = FindRoom(*page, size)) return {page, page.get(), {*origin, size}};
  }
  const auto& page = pages_.emplace_back(std::make_shared<AtlasPage>());
  page->bitmap = Bitmap(shares ? Vec2i{PAGE_SIDE} : size);
  return {page, page.get(), {shares ? *FindRoom(*page, size) : Vec2i{0}, size}};
}

AtlasSlot& Atlas::Use(AtlasSlot& slot) const {
  if (std::exchange(slot.lastUsed, pass_) == pass_) return slot;
  slot.page->lastUsed = pass_;
  slot.page->texelsInUse += Texels(slot.area.size);
  return slot;
}

bool Atlas::BeginPass(size_t budgetBytes) {
  const size_t pagesBefore = pages_.size();
  // A page that is in use is dropped only to gather what little it still shows, and rarely, since that is painted anew.
  const bool mayCompact = pass_ % PASSES_BETWEEN_COMPACTIONS == 0;
  const auto worth = [](const auto& page) {
    return std::pair(page->lastUsed, static_cast<double>(page->texelsInUse) / Texels(page->bitmap.size));
  };
  while (jobs_.empty() && Bytes() > budgetBytes) {
    const auto least = std::ranges::min_element(pages_, {}, worth);
    const auto [lastUsed, shareInUse] = worth(*least);
    if (lastUsed == pass_ && !(mayCompact && shareInUse < SPARSE_SHARE)) break;
    pages_.erase(least);
  }
  for (const auto& page : pages_) page->texelsInUse = 0;
  ++pass_;
  return pages_.size() < pagesBefore;
}

void Atlas::EndPass() {
  if (jobs_.empty()) return;
  std::vector<Job> jobs = std::exchange(jobs_, {});
  std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return Texels(job.slot.area.size); });

  int64_t texels = 0;
  for (const Job& job : jobs) texels += Texels(job.slot.area.size);
  ParallelFor(jobs.size(), texels / TEXELS_WORTH_A_THREAD, [&](size_t i) {
    try {
      CopyWithBorder(jobs[i].paint(), jobs[i].slot);
    } catch (const std::exception& error) {
      jobs[i].error = error.what();
    }
  });
  for (const Job& job : jobs) {
    if (!job.error.empty()) ReportFault(job.error);
  }
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const auto& page : pages_) bytes += page->bitmap.pixels.size() * sizeof(Pixel);
  return bytes;
}

}  // namespace Engine
