#pragma once

#include <optional>
#include <string>

#include "engine/ui/Layout.h"
#include "widgets/Theme.h"

// Where things go. What is added to a row, column or grid flows with it; `Anchor` and `Stretch` take it out of the
// flow. The helpers hand their first argument back: `coin = Anchor(AddIcon(card, "coin"), At::TopLeft, {12, -12})`.
namespace Widgets {

// A scene object, given as itself, as one of its components, or as a widget's parts.
class Element : public Ref<SceneObject> {
 public:
  Element(std::nullptr_t) {}
  Element(Ref<SceneObject> object) : Ref(std::move(object)) {}
  template <std::derived_from<Component> T>
  Element(const Ref<T>& component) : Ref(component->GetObject()) {}
  template <class Parts>
    requires requires(Parts parts) { parts.root; }
  Element(const Parts& parts) : Ref(parts.root) {}

  Ref<RectTransform> GetRect() const { return (*this)->GetOrAdd<RectTransform>(); }

  void Anchor(Vec2 at, Vec2 offset, std::optional<Vec2> size) const;
  void Stretch(Borders margins) const;
  void Resize(Vec2 size) const;
  void Fill(int axis) const;
};

namespace At {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace At

// In place of a length: what the text or the layout needs, or all the room that the parent has.
inline constexpr float FIT = -1;
inline constexpr float FILL = -2;

constexpr Borders All(float length) { return {length, length, length, length}; }

// Lays the element's point `at` on the same point of its parent, moved by `offset` (y is up). Without a size it keeps
// its own; a layout fits its children, and a label takes one line. The pivot stays central unless the size is `FIT`.
template <class T>
T Anchor(T element, Vec2 at, Vec2 offset, Vec2 size) {
  Element(element).Anchor(at, offset, size);
  return element;
}
template <class T>
T Anchor(T element, Vec2 at, Vec2 offset = {}) {
  Element(element).Anchor(at, offset, std::nullopt);
  return element;
}
template <class T>
T Stretch(T element, Borders margins = {}) {
  Element(element).Stretch(margins);
  return element;
}
// For what flows in a layout; either length may be `FIT` or `FILL`.
template <class T>
T Sized(T element, float width, float height) {
  Element(element).Resize({width, height});
  return element;
}
template <class T>
T FillWidth(T element) {
  Element(element).Fill(0);
  return element;
}
template <class T>
T Named(T element, std::string name) {
  Element(element)->SetName(std::move(name));
  return element;
}
template <class T>
T Hidden(T element) {
  Element(element)->SetActive(false);
  return element;
}

// An empty rectangle: of that size, or over all of its parent.
Ref<SceneObject> AddBox(Element parent, std::string name, Vec2 size);
Ref<SceneObject> AddLayer(Element parent, std::string name);
// The screen less its margins and the banner: the parent for a HUD's controls.
Ref<SceneObject> AddScreenArea(Element parent, std::string name = "ScreenArea");

// In a column these fill its width and fit their height, in a row they fit both, and elsewhere they cover the parent.
Ref<LinearLayout> AddRow(Element parent, float spacing = Theme::GAP, Vec2 alignment = At::Centre);
Ref<LinearLayout> AddColumn(Element parent, float spacing = Theme::GAP, Vec2 alignment = At::Centre);
Ref<GridLayout> AddGrid(Element parent, Vec2 cellSize, int columns = 0, float spacing = Theme::GAP);
Ref<SceneObject> AddFlowing(Element parent, std::string name);  // The same placing, for other kinds of content.

// Gives an element, such as a card, a layout for its own children.
Ref<LinearLayout> AsRow(Element element, float spacing = Theme::GAP, Borders padding = {});
Ref<LinearLayout> AsColumn(Element element, float spacing = Theme::GAP, Borders padding = {});

// Calls `arrange` now, and again whenever `screen` changes between portrait and landscape (true).
void WhenTurned(Element screen, Action<bool> arrange);

// Scales `holder` down, whenever a size changes, so that its centred child `content` and a rim around that stay in it.
void ShrinkToFit(Element holder, Element content, Vec2 rim = {});

}  // namespace Widgets
