/*
 * Translates a short vocabulary of places and lengths into anchors, pivots and sizing on a
 * RectTransform. A length is a number of units, FIT for the size of the content, or FILL for that
 * of the parent. Anchor and Stretch take an element out of its parent's layout, whereas AddFlowing
 * and the rows, columns and grids built on it take part in one. The two functions at the end keep
 * an arrangement up to date by listening for resizes.
 */
#include "widgets/Placing.h"

#include "engine/ui/Label.h"

namespace Widgets {
namespace {

using Direction = LinearLayout::Direction;

constexpr float LINE_HEIGHT = 1.5f;

Sizing SizingOf(float length) { return length == FIT ? Sizing::Content : length == FILL ? Sizing::Fill : Sizing::Own; }

Vec2 NaturalSize(const Element& element) {
  const RectTransform& rect = *element.GetRect();
  // A label takes the full width and one and a half times its text size in height: 60 units for a
  // size of 40.
  if (const Ref<Label> label = element->Get<Label>()) return {FILL, label->Style().size * LINE_HEIGHT};
  const bool stretched = rect.AnchorMin() != rect.AnchorMax();
  Vec2 size = rect.Size();
  for (const int axis : {0, 1}) {
    // An element with a layout fits its content unless it was given a fixed size of its own.
    if (element->Get<LayoutGroup>() && (stretched || rect.GetSizing(axis) != Sizing::Own)) size[axis] = FIT;
  }
  return size;
}

Ref<LinearLayout> AddLinear(Element parent, std::string name, Direction direction, float spacing, Vec2 alignment) {
  const auto layout = AddFlowing(parent, std::move(name))->Add<LinearLayout>(direction, spacing);
  layout->alignment = alignment;
  return layout;
}

Ref<LinearLayout> AsLinear(Element element, Direction direction, float spacing, Borders padding) {
  const auto layout = element->Add<LinearLayout>(direction, spacing);
  layout->padding = padding;
  return layout;
}

}  // namespace

// Each axis is settled separately. FILL spreads the anchors over the parent, FIT puts the pivot on
// the anchor point so that growth leads away from it, and a fixed length keeps a central pivot,
// about which the element scales and turns.
void Element::Anchor(Vec2 at, Vec2 offset, std::optional<Vec2> size) const {
  const Vec2 wanted = size ? *size : NaturalSize(*this);
  Vec2 anchorMin = at, anchorMax = at, pivot{0.5f}, sizeDelta{0};
  for (const int axis : {0, 1}) {
    if (wanted[axis] == FILL) {
      anchorMin[axis] = 0;
      anchorMax[axis] = 1;
    } else if (wanted[axis] == FIT) {
      pivot[axis] = at[axis];
    } else {
      sizeDelta[axis] = wanted[axis];
    }
  }
  RectTransform& rect = *GetRect();
  rect.SetIgnoresLayout(true);
  rect.SetSizing(SizingOf(wanted.x), SizingOf(wanted.y));
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(sizeDelta);
  // Moves a fixed-size box inwards until its edge meets the anchor: 200 wide at the left, it
  // shifts by 0.5 * 200 = 100. For FIT and FILL the size delta is 0, so only the offset counts.
  rect.SetAnchoredPosition(offset + (pivot - at) * sizeDelta);
}

void Element::Stretch(Borders margins) const {
  RectTransform& rect = *GetRect();
  rect.SetIgnoresLayout(true);
  rect.SetSizing(Sizing::Own, Sizing::Own);
  rect.SetAnchors(Vec2{0}, Vec2{1});
  // The second corner is measured from the parent's upper right, hence the minus signs.
  rect.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void Element::Resize(Vec2 size) const {
  RectTransform& rect = *GetRect();
  rect.SetAnchors(At::Centre, At::Centre);
  rect.SetSizing(SizingOf(size.x), SizingOf(size.y));
  // Keeps a negative length out of the size; the line above has already recorded FIT and FILL.
  rect.SetSizeDelta(glm::max(size, Vec2{0}));
}

void Element::Fill(int axis) const {
  RectTransform& rect = *GetRect();
  // SetSizing takes both axes, so the other one is passed back unchanged.
  rect.SetSizing(axis == 0 ? Sizing::Fill : rect.GetSizing(0), axis == 1 ? Sizing::Fill : rect.GetSizing(1));
}

Ref<SceneObject> AddBox(Element parent, std::string name, Vec2 size) {
  return Sized(SceneObject::Create(std::move(name), parent), size.x, size.y);
}

Ref<SceneObject> AddLayer(Element parent, std::string name) {
  return Stretch(SceneObject::Create(std::move(name), parent));
}

Ref<SceneObject> AddScreenArea(Element parent, std::string name) {
  Borders margins = All(Theme::SCREEN_MARGIN);
  // The banner's height is added to the ordinary margin at the bottom.
  margins.bottom += Theme::BANNER_HEIGHT;
  return Stretch(AddLayer(parent, std::move(name)), margins);
}

Ref<SceneObject> AddFlowing(Element parent, std::string name) {
  if (!parent || !parent->Get<LayoutGroup>()) {
    const Element layer = AddLayer(parent, std::move(name));
    // AddLayer opted out of layouts. Opting in again lets the element take its place if the parent
    // is given a layout later.
    layer.GetRect()->SetIgnoresLayout(false);
    return layer;
  }
  const Ref<LinearLayout> layout = parent->Get<LinearLayout>();
  const bool inColumn = layout && layout->GetDirection() == Direction::Vertical;
  // Columns stretch their entries to the full width, while rows and grids let them fit their
  // content.
  return AddBox(parent, std::move(name), {inColumn ? FILL : FIT, FIT});
}

Ref<LinearLayout> AddRow(Element parent, float spacing, Vec2 alignment) {
  return AddLinear(parent, "Row", Direction::Horizontal, spacing, alignment);
}

Ref<LinearLayout> AddColumn(Element parent, float spacing, Vec2 alignment) {
  return AddLinear(parent, "Column", Direction::Vertical, spacing, alignment);
}

Ref<GridLayout> AddGrid(Element parent, Vec2 cellSize, int columns, float spacing) {
  const auto grid = AddFlowing(parent, "Grid")->Add<GridLayout>();
  grid->cellSize = cellSize;
  grid->columns = columns;
  grid->spacing = Vec2{spacing};
  return grid;
}

Ref<LinearLayout> AsRow(Element element, float spacing, Borders padding) {
  return AsLinear(element, Direction::Horizontal, spacing, padding);
}

Ref<LinearLayout> AsColumn(Element element, float spacing, Borders padding) {
  return AsLinear(element, Direction::Vertical, spacing, padding);
}

void WhenTurned(Element screen, Action<bool> arrange) {
  // Empty at first, so the check below always arranges once. It is shared, so that the direct call
  // and the listener remember the same state.
  const auto arranged = std::make_shared<std::optional<bool>>();
  const Action<> check = [rect = screen.GetRect(), arrange, arranged] {
    const bool landscape = rect->Size().x > rect->Size().y;
    // The new state is stored before arranging, so a resize caused by arranging does not arrange
    // again for the same orientation. A square counts as portrait.
    if (std::exchange(*arranged, landscape) != landscape) arrange(landscape);
  };
  screen.GetRect()->onResized.Add(check);
  check();
}

void ShrinkToFit(Element holder, Element content, Vec2 rim) {
  const Action<> fit = [outer = holder.GetRect(), inner = content.GetRect(), rim] {
    // Either element may be gone while the other still reports a resize.
    if (!outer || !inner) return;
    // The lower limit of 1 avoids dividing by zero while the content is empty. A holder of 800 x
    // 1000 around content of 900 x 700 with a rim of 50 gives 0.8 and 1.25, so the scale is 0.8.
    // Clamping keeps small content from being enlarged.
    const Vec2 ratio = outer->Size() / glm::max(inner->Size() + 2.0f * rim, Vec2{1});
    outer->GetObject()->SetLocalScale(Clamp01(std::min(ratio.x, ratio.y)));
  };
  holder.GetRect()->onResized.Add(fit);
  content.GetRect()->onResized.Add(fit);
  fit();
}

}  // namespace Widgets
