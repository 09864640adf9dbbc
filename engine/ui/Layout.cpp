/*
 * Sizes and places the children of rows, columns and grids. `RebuildChanged` looks for enabled
 * groups that are marked stale or whose children differ, and `Rebuild` climbs to the outermost
 * group, then goes down the tree twice: first for widths, then for heights, because wrapped text
 * and automatic grid columns need the width first. On each trip a group places its items through
 * `Arrange` before the groups among them arrange theirs, so the inner ones work with their new
 * size.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"

namespace Engine {
namespace {

// A group inside a plain rectangle learns its size only when the group around that has run.
constexpr int MAX_PASSES = 6;

struct EnabledGroups {
  std::vector<LayoutGroup*> all;
};

float WantedLength(RectTransform& item, int axis) {
  const Sizing sizing = item.GetSizing(axis);
  if (sizing == Sizing::Own) return item.Size()[axis];
  if (const Ref<LayoutContent> content = item.Get<LayoutContent>()) return content->PreferredLength(axis);
  return sizing == Sizing::Fill ? 0 : item.Size()[axis];
}

void SetLength(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

float Gaps(size_t count, float spacing) { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

}  // namespace

void LayoutGroup::Rebuild() {
  if (const Ref<LayoutGroup> outer = Outer()) return outer->Rebuild();
  for (const int axis : {0, 1}) {
    if (rect_->GetSizing(axis) == Sizing::Content) SetLength(*rect_, axis, PreferredLength(axis));
    ArrangeDeep(axis);
  }
}

void LayoutGroup::RebuildChanged() {
  const std::vector<LayoutGroup*>& all = PerRun<EnabledGroups>().all;
  bool rebuilt = true;
  for (int pass = 0; rebuilt && pass < MAX_PASSES; ++pass) {
    rebuilt = false;
    for (size_t i = 0; i < all.size(); ++i) {
      LayoutGroup& group = *all[i];
      // A rebuild covers the whole tree and updates both marks in its inner groups too, so later
      // entries of the same tree can often be skipped.
      if (!group.rect_->layoutStale_ && group.arrangedChildren_ == group.HashOfChildren()) continue;
      Guarded([&] { group.Rebuild(); });
      rebuilt = true;
    }
  }
}

std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
  std::vector<Ref<RectTransform>> items;
  for (const Ref<SceneObject>& child : Self().Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    if (rect && child->IsActiveSelf() && !rect->IgnoresLayout()) items.push_back(rect);
  }
  return items;
}

float LayoutGroup::Padding(int axis) const {
  return axis == 0 ? padding.left + padding.right : padding.bottom + padding.top;
}

float LayoutGroup::LeadFor(int axis, float spareRoom) const {
  // Alignment counts from the bottom but distance from the top: with 40 to spare, an alignment of
  // 0.75 leaves 10 above.
  return spareRoom * (axis == 0 ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::Place(RectTransform& item, int axis, float distance, float length) const {
  SetLength(item, axis, length);
  const Rect area = rect_->LocalRect();
  // In an area whose top is at 100, a top padding of 10, a distance of 20 and a length of 30 put
  // the lower edge at 40; a middle pivot then lies at 55.
  const float low = axis == 0 ? area.min.x + padding.left + distance : area.max.y - padding.top - distance - length;
  Vec2 position = item.Self().LocalPosition();
  position[axis] = low + length * item.Pivot()[axis];
  item.Self().SetLocalPosition(position);
}

void LayoutGroup::OnEnable() {
  PerRun<EnabledGroups>().all.push_back(this);
  // An empty group hashes to 0, the same as one not yet arranged, so this mark is what brings
  // about its first rebuild.
  rect_->layoutStale_ = true;
}

void LayoutGroup::OnDisable() { std::erase(PerRun<EnabledGroups>().all, this); }

Ref<LayoutGroup> LayoutGroup::Outer() const {
  const Ref<SceneObject> parent = Self().Parent();
  // A group that its parent's `Items` would pass over must be its own root, or `Rebuild` would
  // hand over to a group that does not reach it.
  if (!parent || rect_->IgnoresLayout() || !Self().IsActiveSelf() || !IsEnabled()) return nullptr;
  const Ref<LayoutGroup> outer = parent->Get<LayoutGroup>();
  return outer && outer->IsEnabled() ? outer : nullptr;
}

void LayoutGroup::ArrangeDeep(int axis) {
  Arrange(axis);
  for (const Ref<RectTransform>& item : Items()) {
    const Ref<LayoutGroup> inner = item->Get<LayoutGroup>();
    if (inner && inner->IsEnabled()) inner->ArrangeDeep(axis);
  }
  rect_->layoutStale_ = false;
  arrangedChildren_ = HashOfChildren();
}

// Changes when a child comes, goes, moves in the order or is switched.
uint64_t LayoutGroup::HashOfChildren() const {
  uint64_t hash = 0;
  for (const Ref<SceneObject>& child : Self().Children()) {
    // The multiplication makes the order count: swapping two children gives a different sum.
    if (child->IsActiveSelf()) hash = hash * 1099511628211u + child.Id();
  }
  return hash;
}

float LinearLayout::PreferredLength(int axis) {
  const std::vector<Ref<RectTransform>> items = Items();
  float length = axis == axis_ ? Gaps(items.size(), spacing) : 0;
  for (const Ref<RectTransform>& item : items) {
    const float wanted = WantedLength(*item, axis);
    length = axis == axis_ ? length + wanted : std::max(length, wanted);
  }
  return length + Padding(axis);
}

void LinearLayout::Arrange(int axis) { axis == axis_ ? ArrangeAlong() : ArrangeAcross(axis); }

void LinearLayout::ArrangeAlong() {
  const std::vector<Ref<RectTransform>> items = Items();
  std::vector<float> lengths;
  float spare = Room(axis_) - Gaps(items.size(), spacing);
  float yielding = 0;
  int fillers = 0;
  for (const Ref<RectTransform>& item : items) {
    const Sizing sizing = item->GetSizing(axis_);
    lengths.push_back(sizing == Sizing::Fill ? 0 : WantedLength(*item, axis_));
    spare -= lengths.back();
    if (sizing == Sizing::Fill) ++fillers;
    if (sizing == Sizing::Content && axis_ == 0) yielding += lengths.back();
  }

  // Room of 300 with two gaps of 10 and a fixed item of 80 leaves 200, so two fillers get 100
  // each.
  const float share = fillers > 0 ? std::max(spare, 0.0f) / fillers : 0;
  // Items of 90 and 30 sized by content in a row of 100 are 20 too long; both shrink by 20/120, to
  // 75 and 25. The cap at `yielding` keeps lengths from going negative.
  const float given = std::min(std::max(-spare, 0.0f), yielding);
  float distance = LeadFor(axis_, spare - share * fillers + given);
  for (size_t i = 0; i < items.size(); ++i) {
    const Sizing sizing = items[i]->GetSizing(axis_);
    if (sizing == Sizing::Fill) lengths[i] = share;
    if (sizing == Sizing::Content && given > 0) lengths[i] *= 1 - given / yielding;
    Place(*items[i], axis_, distance, lengths[i]);
    distance += lengths[i] + spacing;
  }
}

void LinearLayout::ArrangeAcross(int axis) {
  const float room = std::max(Room(axis), 0.0f);
  for (const Ref<RectTransform>& item : Items()) {
    const Sizing sizing = item->GetSizing(axis);
    float length = sizing == Sizing::Fill ? room : WantedLength(*item, axis);
    if (sizing == Sizing::Content) length = std::min(length, room);
    Place(*item, axis, LeadFor(axis, room - length), length);
  }
}

float GridLayout::PreferredLength(int axis) { return Extent(axis) + Padding(axis); }

void GridLayout::Arrange(int axis) {
  const int perRow = CellCounts().x;
  const float lead = LeadFor(axis, Room(axis) - Extent(axis));
  int index = 0;
  for (const Ref<RectTransform>& item : Items()) {
    const int cell = axis == 0 ? index % perRow : index / perRow;
    Place(*item, axis, lead + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

Vec2i GridLayout::CellCounts() const {
  // A row has one gap fewer than cells, hence the extra spacing: with gaps of 10, room of 320
  // holds (320 + 10) / 110 = 3 cells of 100. The 0.01 keeps a rounding error from costing a
  // column.
  const int fitting = FloorToInt((Room(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
  const int perRow = columns > 0 ? columns : std::max(fitting, 1);
  return {perRow, CeilToInt(static_cast<double>(Items().size()) / perRow)};
}

float GridLayout::Extent(int axis) const {
  const int cells = CellCounts()[axis];
  return cells * cellSize[axis] + Gaps(cells, spacing[axis]);
}

}  // namespace Engine
