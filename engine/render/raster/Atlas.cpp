/*
 * Finds room for rasters on pages and forgets pages to stay within a budget. `Add` and `Adopt`
 * both claim a bordered area and hand out a slot for its inside; `Adopt` fills the area at once,
 * while `Add` leaves a job for `EndPass`. `Use` notes what a pass shows, and the next `BeginPass`
 * judges the pages by it. Dropping a page expires the leases on it, so a slot must be checked
 * before its raw `page` pointer is followed.
 */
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

// Up to 80000 texels, border included, go on a shared page: 1000 by 80 still does, 400 by 201 gets
// a page to itself.
bool SharesPage(Vec2i size) {
  return size.y <= LARGEST_SHARED_SIDE && size.x <= PAGE_SIDE && Texels(size) <= Texels(Vec2i{LARGEST_SHARED_SIDE}) / 2;
}

Bitmap BlankPage() { return Bitmap(Vec2i{PAGE_SIDE}); }

std::optional<Vec2i> FindRoom(AtlasPage& page, Vec2i size) {
  // A shelf may be up to a third taller than needed: a raster 21 high counts as 24 and fits
  // shelves from 24 to 32.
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
void CopyWithBorder(const Bitmap& source, Bitmap& target, Vec2i origin) {
  const Vec2i size = source.size;
  for (int y = -1; y <= size.y; ++y) {
    const Pixel* from = source.Row(std::clamp(y, 0, size.y - 1));
    Pixel* to = target.Row(origin.y + y) + origin.x;
    std::copy_n(from, size.x, to);
    to[-1] = from[0];
    to[size.x] = from[size.x - 1];
  }
}

}  // namespace

AtlasSlot Atlas::Add(Vec2i size, std::function<Bitmap()> paint) {
  const AtlasSlot slot = Claim(SharesPage(size + 2) ? OnSharedPage(size + 2) : OnNewPage(Bitmap(size + 2)));
  jobs_.push_back({slot, std::move(paint)});
  return slot;
}

Bitmap Atlas::WithBorder(const Bitmap& raster) {
  Bitmap bordered(raster.size + 2);
  CopyWithBorder(raster, bordered, Vec2i{1});
  return bordered;
}

AtlasSlot Atlas::Adopt(Bitmap bordered) {
  if (!SharesPage(bordered.size)) return Claim(OnNewPage(std::move(bordered)));
  const AtlasSlot slot = OnSharedPage(bordered.size);
  const auto [origin, size] = slot.area;
  for (int y = 0; y < size.y; ++y) std::copy_n(bordered.Row(y), size.x, slot.page->bitmap.Row(origin.y + y) + origin.x);
  return Claim(slot);
}

AtlasSlot Atlas::OnSharedPage(Vec2i size) {
  for (const auto& page : pages_) {
    if (page->shelves.empty()) continue;
    if (const auto origin = FindRoom(*page, size)) return {page, page.get(), {*origin, size}};
  }
  // Taking the spare leaves the future invalid until the next line starts another. `get` waits if
  // the clearing is still under way.
  AtlasSlot slot = OnNewPage(sparePage_.valid() ? sparePage_.get() : BlankPage());
  sparePage_ = std::async(std::launch::async, BlankPage);
  // A blank page has room for whatever `SharesPage` admits, so the result needs no check.
  slot.area = {*FindRoom(*slot.page, size), size};
  return slot;
}

AtlasSlot Atlas::OnNewPage(Bitmap bitmap) {
  const auto& page = pages_.emplace_back(std::make_shared<AtlasPage>());
  page->bitmap = std::move(bitmap);
  return {page, page.get(), {Vec2i{0}, page->bitmap.size}};
}

AtlasSlot Atlas::Claim(AtlasSlot bordered) {
  bordered.page->written.push_back(bordered.area);
  bordered.page->lastUsed = pass_;
  ++rastersMade_;
  // `lastUsed` starts at -1 in the new slot, so that its first `Use` is counted even in this pass.
  return {bordered.lease, bordered.page, {bordered.area.origin + 1, bordered.area.size - 2}};
}

AtlasSlot& Atlas::Use(AtlasSlot& slot) const {
  // A raster drawn many times in a pass counts once, or the page would seem fuller than it is.
  if (std::exchange(slot.lastUsed, pass_) == pass_) return slot;
  slot.page->lastUsed = pass_;
  slot.page->texelsInUse += Texels(slot.area.size);
  return slot;
}

bool Atlas::BeginPass(size_t budgetBytes) {
  const size_t pagesBefore = pages_.size();
  // A page that is in use is dropped only to gather what little it still shows, and rarely, since that is painted anew.
  const bool mayCompact = pass_ % PASSES_BETWEEN_COMPACTIONS == 0;
  // The page unused for longest compares lowest, and among equals the one with the smallest share
  // on show.
  const auto worth = [](const auto& page) {
    return std::pair(page->lastUsed, static_cast<double>(page->texelsInUse) / Texels(page->bitmap.size));
  };
  // Waiting jobs point straight at their pages, so nothing is dropped while there are some. An
  // empty atlas holds 0 bytes, which ends the loop before `min_element` could meet an empty list.
  while (jobs_.empty() && Bytes() > budgetBytes) {
    const auto least = std::ranges::min_element(pages_, {}, worth);
    const auto [lastUsed, shareInUse] = worth(*least);
    // `pass_` still names the pass that has just ended, as it is raised further down. A page used
    // in it goes only if less than an eighth was shown, 131072 texels of a shared page.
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
  // The largest come first, so that the small ones even out the threads' loads at the end.
  std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return Texels(job.slot.area.size); });

  int64_t texels = 0;
  for (const Job& job : jobs) texels += Texels(job.slot.area.size);
  // 10000 texels allow 2 threads; below 4000 the caller paints alone. Areas do not overlap, so the
  // threads write to one page without a lock.
  ParallelFor(jobs.size(), texels / TEXELS_WORTH_A_THREAD, [&](size_t i) {
    try {
      CopyWithBorder(jobs[i].paint(), jobs[i].slot.page->bitmap, jobs[i].slot.area.origin);
    } catch (const std::exception& error) {
      // Kept until all threads are done, then reported by the caller. The slot stays valid, but
      // nothing has been copied to its area.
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
