#include "engine/render/Sprite.h"

#include <unordered_map>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/render/raster/Picture.h"

namespace Engine {

// A sprite may be a constant that outlives the run, while pictures are read anew for each.
struct SpriteData {
  std::string name;
  std::weak_ptr<std::optional<Picture>> file;
};

namespace {

struct PictureLibrary {
  // A file that could not be read stays as an empty entry, so that it is reported once.
  std::unordered_map<std::string, std::shared_ptr<std::optional<Picture>>> files;
};

}  // namespace

Sprite::Sprite(std::string name) {
  if (!name.empty()) data_ = std::make_shared<SpriteData>(SpriteData{std::move(name)});
}

bool Sprite::Exists(const std::string& name) { return Assets::Exists(Picture::PathOf(name)); }

const std::string& Sprite::Name() const {
  static const std::string none;
  return data_ ? data_->name : none;
}

Vec2 Sprite::Size() const { return Load() ? Load()->Size() : Vec2{0}; }
Vec2 Sprite::Pivot() const { return Load() ? Load()->Pivot() : Vec2{0.5f}; }
Borders Sprite::Slices() const { return Load() ? Load()->Slices() : Borders{}; }

Picture* Sprite::Load() const {
  if (!data_) return nullptr;
  auto file = data_->file.lock();
  if (!file) {
    auto& known = PerRun<PictureLibrary>().files[data_->name];
    if (!known) {
      known = std::make_shared<std::optional<Picture>>();
      Guarded([&] { known->emplace(data_->name); });
    }
    data_->file = file = known;
  }
  return *file ? &**file : nullptr;
}

}  // namespace Engine
