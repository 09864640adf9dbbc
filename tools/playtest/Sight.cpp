/*
 * Works out what can be read and pressed on the screen at this moment. Canvases lists the shown
 * graphics from back to front, and that order decides what hides what: texts are dropped behind
 * later opaque images, and Find searches from the front. Whether a spot can be pressed is settled
 * by the engine's own hit test at a few pixels. Nothing is kept between calls, so a Spot describes
 * only the frame in which it was made.
 */
#include "playtest/Sight.h"

#include <ranges>
#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"

namespace Playtest::Sight {
namespace {

using Canvases::Shown;

// Text with an alpha below this counts as gone. An image hides what is behind it only from OPAQUE
// upwards, so a shade of 0.6 leaves the text under it readable.
constexpr float FAINTEST = 0.05f;
constexpr float OPAQUE = 0.98f;
// Where a finger tries to land, in fractions of an element.
constexpr Vec2 AIMS[] = {{0.5f, 0.5f}, {0.1f, 0.9f}, {0.9f, 0.9f}, {0.1f, 0.1f}, {0.9f, 0.1f}};

bool HasArea(const Rect& rect) { return rect.Size().x >= 1 && rect.Size().y >= 1; }

// Matches the last part against the object and the rest against anything above it, at any
// distance. "Shop/Buy" fits a Buy in a Row in a Shop. If one ancestor fits but the parts before it
// do not, the search goes on further up.
bool HasPath(const SceneObject& object, std::string_view path) {
  if (object.Name() == path) return true;
  const size_t slash = path.rfind('/');
  if (slash == path.npos || object.Name() != path.substr(slash + 1)) return false;
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

// Empty for whatever is no label or is too faint, which Texts takes as nothing to read.
std::string TextOf(const Shown& shown) {
  const Ref<Label> label = shown.graphic.As<Label>();
  if (!label || shown.tint.a < FAINTEST) return {};
  return label->Style().markup ? Log::StripMarkup(label->Text()) : label->Text();
}

// Images that let the pointer through do not count as a cover, however opaque they are.
bool Hides(const Shown& shown, Vec2 pixel) {
  return shown.takesPointer && shown.tint.a >= OPAQUE && shown.graphic.As<Image>() && shown.Covers(pixel);
}

// Every canvas graphic counts as in front of the world. A label is judged by the one pixel of its
// position, so it is left out once that is off the screen or hidden, even if some letters would
// still show.
void AddWorldTexts(const std::vector<Shown>& above, std::vector<std::string>& texts) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<WorldLabel>& label : FindAllInScene<WorldLabel>()) {
    if (!label->IsActiveAndEnabled() || label->Text().empty() || label->Alpha() < FAINTEST) continue;
    const Vec2 pixel = camera->WorldToScreen(label->Position());
    if (!Rect{Vec2{0}, Screen::Current().size}.Contains(pixel) || label->GetObject()->WorldScale().y == 0) continue;
    if (std::ranges::any_of(above, [&](const Shown& shown) { return Hides(shown, pixel); })) continue;
    texts.push_back(label->style.markup ? Log::StripMarkup(label->Text()) : label->Text());
  }
}

// The area is the full one, but the aims lie within the visible part. For a visible part at (100,
// 200) of size (80, 40) the first try is (140, 220) and the next (108, 236). If all the aims miss,
// openPixel stays empty.
Spot SpotOf(const Shown& shown, const Ref<SceneObject>& target) {
  Spot spot{target, shown.graphic->GetRect()->ScreenRect(), shown.clip};
  const Rect visible = shown.VisibleRect();
  if (!HasArea(visible)) return spot;
  for (const Vec2& aim : AIMS) {
    const Vec2 pixel = visible.min + visible.Size() * aim;
    // Compares press targets and not the objects hit, so an icon on a button does not cover the
    // button.
    if (Pointers::PressTargetOf(Canvases::ObjectAt(pixel)) != target) continue;
    spot.openPixel = pixel;
    break;
  }
  return spot;
}

void AddActiveObjects(const std::vector<Ref<SceneObject>>& objects, std::string_view name,
                      std::vector<Ref<SceneObject>>& found) {
  for (const Ref<SceneObject>& object : objects) {
    // Skips the children too, as nothing below an inactive object is active.
    if (!object->IsActiveInHierarchy()) continue;
    if (HasPath(*object, name)) found.push_back(object);
    AddActiveObjects(object->Children(), name, found);
  }
}

}  // namespace

std::vector<std::string> Texts() {
  const std::vector<Shown> all = Canvases::BackToFront();
  std::vector<std::string> texts;
  AddWorldTexts(all, texts);
  for (auto shown = all.begin(); shown != all.end(); ++shown) {
    std::string text = TextOf(*shown);
    if (text.empty() || !HasArea(shown->VisibleRect())) continue;
    const Vec2 centre = shown->VisibleRect().Centre();
    // Starts behind the label itself, for only what is drawn later can cover it.
    if (std::any_of(shown + 1, all.end(), [&](const Shown& later) { return Hides(later, centre); })) continue;
    texts.push_back(std::move(text));
  }
  return texts;
}

std::optional<Spot> Find(std::string_view nameOrText) {
  const std::vector<Shown> all = Canvases::BackToFront();
  std::optional<Spot> topMost;
  for (const Shown& shown : all | std::views::reverse) {
    const Ref<SceneObject> object = shown.graphic->GetObject();
    const Ref<SceneObject> target = Pointers::PressTargetOf(object);
    if (!target) continue;
    // Either name will do, that of the graphic or that of the object that takes its press. A match
    // by text does not require the label itself to take the pointer.
    const bool named = shown.takesPointer && (HasPath(*target, nameOrText) || HasPath(*object, nameOrText));
    if (!named && TextOf(shown) != nameOrText) continue;
    const Spot spot = SpotOf(shown, target);
    if (spot.openPixel) return spot;
    // Remembered in case nothing is open. It lets the caller tell a covered element from a missing
    // one, and gives it the clip to scroll.
    if (!topMost) topMost = spot;
  }
  return topMost;
}

std::vector<Spot> Tappables() {
  std::vector<Spot> spots;
  std::set<Ref<SceneObject>> listed;
  for (const Shown& shown : Canvases::BackToFront()) {
    const Ref<SceneObject> target = shown.takesPointer ? Pointers::PressTargetOf(shown.graphic->GetObject()) : nullptr;
    if (!target || listed.contains(target)) continue;
    if (const Spot spot = SpotOf(shown, target); spot.openPixel) {
      spots.push_back(spot);
      // Noted only once an open pixel is found, so a target whose first graphic is covered gets
      // another chance with its next one.
      listed.insert(target);
    }
  }
  return spots;
}

std::vector<Ref<SceneObject>> ActiveObjects(std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  AddActiveObjects(RootObjects(), name, found);
  return found;
}

}  // namespace Playtest::Sight
