/*
 * Builds the passive widgets by creating an object through the placing helpers and adding an image
 * or label to it. Larger pieces are made of smaller ones: a pill is an image turned into a row
 * with an icon and a label, and a progress bar is a track with a stretched fill. Sizes inside them
 * are fractions of the given height, so they keep their proportions at any scale.
 */
#include "widgets/Displays.h"

#include "engine/ui/CanvasScaler.h"

namespace Widgets {
namespace {

// Pictures are named after their sprite's file.
std::string NameFor(const Sprite& sprite) {
  // "ui/icons/coin" gives "coin". Without a slash, rfind returns npos, which wraps to 0 when 1 is
  // added, so the whole name is kept.
  return sprite ? sprite.Name().substr(sprite.Name().rfind('/') + 1) : "Image";
}

}  // namespace

Ref<Canvas> MakeCanvas(std::string name, int sortingOrder, Element parent) {
  const auto object = SceneObject::Create(std::move(name), parent);
  const auto scaler = object->Add<CanvasScaler>();
  scaler->mode = CanvasScaler::Mode::FitEitherWay;
  scaler->referenceResolution = Theme::CANVAS_SIZE;
  const auto canvas = object->Add<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->FitToScreen();
  return canvas;
}

Ref<Label> AddLabel(Element parent, std::string text, const TextStyle& style) {
  return AddFlowing(parent, "Label")->Add<Label>(std::move(text), style);
}

Sprite IconSprite(std::string_view icon) {
  // Must come before the prefix is added, or an empty name would turn into "ui/icons/".
  if (icon.empty()) return {};
  return (icon.find('/') == std::string_view::npos ? "ui/icons/" : "") + std::string(icon);
}

Ref<Image> AddIcon(Element parent, std::string_view icon, float size) {
  return AddBox(parent, "Icon", Vec2{size})->Add<Image>(IconSprite(icon), Image::Mode::KeepAspect);
}

Ref<Image> AddImage(Element parent, Sprite sprite) { return AddImage(parent, sprite, sprite.Size()); }

Ref<Image> AddImage(Element parent, Sprite sprite, Vec2 size) {
  const Borders slices = sprite.Slices();
  // A border on one side is enough to have the sprite sliced.
  const bool sliced = slices.left + slices.bottom + slices.right + slices.top > 0;
  return AddBox(parent, NameFor(sprite), size)
      ->Add<Image>(sprite, sliced ? Image::Mode::Sliced : Image::Mode::KeepAspect);
}

Ref<Image> AddPanel(Element parent, Sprite sprite) {
  return AddFlowing(parent, NameFor(sprite))->Add<Image>(sprite, Image::Mode::Sliced);
}

Ref<Image> AddBlocker(Element parent, Color color) {
  // AddLayer keeps the image out of any layout on the parent, so it covers the parent instead of
  // taking a place in the row.
  const auto image = AddLayer(parent, "Blocker")->Add<Image>();
  image->SetColor(color);
  image->takesPointer = true;
  return image;
}

Ref<Image> AddPattern(Element parent) {
  const auto image = Named(AddBlocker(parent, Theme::White), "Pattern");
  image->SetSprite("ui/pattern");
  image->mode = Image::Mode::Tiled;
  return image;
}

PillParts AddPill(Element parent, std::string text, std::string_view icon, Vec2 size, const TextStyle& style,
                  Sprite sprite) {
  PillParts pill;
  pill.image = AddImage(parent, sprite, size);
  // The backing is scaled to the pill's height; a height that is not a positive length leaves it
  // at 1.
  pill.image->pixelScale = size.y > 0 ? size.y / sprite.Size().y : 1;
  pill.root = pill.image->GetObject();
  const float end = size.y * 0.34f;
  // An icon sits flush with the left end, while bare text gets the same padding on both sides:
  // 27.2 units at a height of 80.
  AsRow(pill.root, 8, {.left = icon.empty() ? end : 0, .right = end});
  if (!icon.empty()) pill.icon = AddIcon(pill.root, icon, size.y * 1.1f);
  pill.label = Sized(AddLabel(pill.root, std::move(text), style), FILL, FILL);
  return pill;
}

PillParts AddBadge(Element parent, std::string text) {
  return AddPill(parent, std::move(text), {}, {FIT, 56}, Theme::Small, "ui/badge");
}

BarParts AddProgressBar(Element parent, Vec2 size, Sprite fill) {
  const auto track = Named(AddImage(parent, "ui/bar_track", size), "ProgressBar");
  // The height has to be an actual length, since the scale, the inset and the text size are all
  // computed from it.
  const float scale = size.y / track->GetSprite().Size().y;
  BarParts bar{.root = track->GetObject()};
  bar.fill = Named(Stretch(AddPanel(track, fill), All(10 * scale)), "Fill");
  bar.fill->SetFillAmount(0);
  bar.fill->pixelScale = track->pixelScale = scale;
  bar.label = AddLabel(track, "", Theme::Small.Sized(std::max(size.y * 0.56f, Theme::MIN_TEXT_SIZE)));
  return bar;
}

}  // namespace Widgets
