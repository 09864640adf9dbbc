#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "engine/render/raster/Bitmap.h"

namespace Engine {

// Texels from the top left of a page.
struct TexelRect {
  Vec2i origin{0};
  Vec2i size{0};
};

// Many small rasters on shelves, or a single large one.
struct AtlasPage : std::enable_shared_from_this<AtlasPage> {
  struct Shelf {
    int top = 0, height = 0, filled = 0;
  };

  Bitmap bitmap;
  std::vector<Shelf> shelves;
  std::vector<TexelRect> written;  // Only grows, so a copy of the page can tell what it lacks.
  int64_t lastUsed = 0;
  int64_t texelsInUse = 0;  // In the pass `lastUsed`.
};

// Where a raster lies. It ends with its page, and its owner then asks for a new one.
struct AtlasSlot {
  bool IsValid() const { return !lease.expired(); }

  std::weak_ptr<AtlasPage> lease;
  AtlasPage* page = nullptr;
  TexelRect area;
  int64_t lastUsed = -1;
};

// Packs rasters into pages. A slot is handed out at once and painted when the pass ends, together with the others that
// the pass was missing, on several threads.
class Atlas {
 public:
  // `paint` runs on any thread and gives a bitmap of that size.
  AtlasSlot Add(Vec2i size, std::function<Bitmap()> paint);
  // For a raster painted elsewhere. `WithBorder` runs on any thread, and leaves little for `Adopt` to do.
  static Bitmap WithBorder(const Bitmap& raster);
  AtlasSlot Adopt(Bitmap bordered);
  AtlasSlot& Use(AtlasSlot& slot) const;

  // Drops little-used pages until the rest fit the budget; true when it dropped any.
  bool BeginPass(size_t budgetBytes);
  void EndPass();

  size_t Bytes() const;
  int64_t RastersMade() const { return rastersMade_; }

 private:
  struct Job {
    AtlasSlot slot;
    std::function<Bitmap()> paint;
    std::string error;
  };

  AtlasSlot OnSharedPage(Vec2i size);
  AtlasSlot OnNewPage(Bitmap bitmap);
  AtlasSlot Claim(AtlasSlot bordered);

  std::vector<std::shared_ptr<AtlasPage>> pages_;
  std::future<Bitmap> sparePage_;  // Cleared in the background, since fresh memory is slow to touch.
  std::vector<Job> jobs_;
  int64_t pass_ = 0;
  int64_t rastersMade_ = 0;
};

}  // namespace Engine
