/*
 * Reads an SVG file and draws it at any pixel size. The constructor checks the root tag, reads the
 * measures from it and keeps the text in two parts, cut where the root's attributes end.
 * `Rasterize` joins them around a new width, height and view box and hands the result to
 * SDL_image. Both throw `AssetError` for a picture that cannot be used.
 */
#include "engine/render/raster/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>

#include "engine/platform/Assets.h"
#include "engine/render/raster/Sdl.h"

namespace Engine {
namespace {

constexpr float LARGEST_SIDE = 16384;

[[noreturn]] void Reject(const std::string& path, std::string_view why) {
  throw AssetError(fmt::format("{} is not a usable picture: {}", path, why));
}

// Fills `numbers` from the attribute, and leaves them alone when there is none.
void ReadNumbers(const std::string& path, std::string_view tag, std::string_view name,
                 std::initializer_list<float*> numbers) {
  // The space in front keeps `width` from matching the end of `stroke-width`.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t at = tag.find(opening);
  if (at == tag.npos) return;
  const char* cursor = tag.data() + at + opening.size();
  const char* end = tag.data() + tag.size();
  // Every number asked for must be there, with only spaces between them. What follows the last is
  // ignored, so 64px reads as 64.
  for (float* number : numbers) {
    while (cursor != end && *cursor == ' ') ++cursor;
    const auto [next, error] = std::from_chars(cursor, end, *number);
    // `from_chars` also accepts inf and nan, hence the second test.
    if (error != std::errc{} || !std::isfinite(*number)) Reject(path, fmt::format("\"{}\" is malformed", name));
    cursor = next;
  }
}

}  // namespace

Picture::Picture(const std::string& spriteName) : path_(PathOf(spriteName)) {
  const std::string text = Assets::Read(path_);
  const size_t start = text.find("<svg");
  // Without an `<svg`, `start` is `npos` and this search fails as well, so the test of `end`
  // covers both.
  const size_t end = text.find('>', start);
  if (end == text.npos || text.rfind("</svg>") == text.npos) Reject(path_, "it has no complete <svg> element");

  // A copy, in which line breaks become the spaces that `ReadNumbers` looks for; the text kept for
  // drawing stays as it was.
  std::string root = text.substr(start, end - start);
  std::ranges::replace_if(
      root, [](char each) { return each == '\n' || each == '\t'; }, ' ');
  ReadNumbers(path_, root, "width", {&size_.x});
  ReadNumbers(path_, root, "height", {&size_.y});
  if (std::min(size_.x, size_.y) <= 0 || std::max(size_.x, size_.y) > LARGEST_SIDE)
    Reject(path_, "it has no sensible size");
  ReadNumbers(path_, root, "data-pivot", {&pivot_.x, &pivot_.y});
  ReadNumbers(path_, root, "data-slice", {&slices_.left, &slices_.bottom, &slices_.right, &slices_.top});

  // A root without a view box gets one of its own size, starting at 0, 0.
  Vec2 viewOrigin{0}, viewSize = size_;
  ReadNumbers(path_, root, "viewBox", {&viewOrigin.x, &viewOrigin.y, &viewSize.x, &viewSize.y});
  viewBox_ = fmt::format("{} {} {} {}", viewOrigin.x, viewOrigin.y, viewSize.x, viewSize.y);
  rootAttributes_ = text.substr(start + 4, end - start - 4);
  // Begins with the closing `>` itself, so that more attributes can be put in before it.
  content_ = text.substr(end);
}

Bitmap Picture::Rasterize(Vec2i pixels) const {
  // The loader's own scaling keeps the aspect, which would leave a partly covered last row: a seam between tiles.
  const std::string svg = fmt::format(R"(<svg{} width="{}" height="{}" viewBox="{}" preserveAspectRatio="none"{})",
                                      rootAttributes_, pixels.x, pixels.y, viewBox_, content_);
  // The stream reads `svg` in place, so the string must outlive it.
  const Handle<SDL_RWops, SDL_RWclose> stream{SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))};
  const Surface surface{IMG_LoadSVG_RW(stream.get())};
  // Comparing the sizes also catches a loader that did not follow the new width and height.
  if (!surface || Vec2i(surface->w, surface->h) != pixels) Reject(path_, SDL_GetError());
  return Bitmap(ToTexture(*surface));
}

}  // namespace Engine
