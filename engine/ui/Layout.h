#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// What gives a rectangle with `Sizing::Content` its size. Widths (axis 0) are settled before heights are asked for.
class LayoutContent {
 public:
  virtual float PreferredLength(int axis) = 0;

 protected:
  ~LayoutContent() = default;
};

// Places its active children, late in each frame in which they or its own size changed. With `Sizing::Content` on its
// own rectangle it also fits that to them. After changing a public field of a live group, call `Rebuild`.
class LayoutGroup : public Component, public LayoutContent {
 public:
  Ref<RectTransform> GetRect() const { return rect_; }
  void Rebuild();  // At once, together with the groups that it is part of; also works while inactive.
  float PreferredLength(int axis) override { return rect_->Size()[axis]; }

  static void RebuildChanged();

  Borders padding;
  Vec2 alignment{0.5f};  // Where the children gather when there is room to spare, in fractions from the bottom left.

 protected:
  virtual void Arrange(int axis) = 0;

  std::vector<Ref<RectTransform>> Items() const;
  float Padding(int axis) const;
  float Room(int axis) const { return rect_->Size()[axis] - Padding(axis); }
  // Distances run in reading order, from the padding at the left or the top.
  float LeadFor(int axis, float spareRoom) const;
  void Place(RectTransform& item, int axis, float distance, float length) const;

  void OnAttach() override { rect_ = Self().GetOrAdd<RectTransform>(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<LayoutGroup> Outer() const;
  void ArrangeDeep(int axis);
  uint64_t HashOfChildren() const;

  Ref<RectTransform> rect_;
  uint64_t arrangedChildren_ = 0;
};

// A row or a column. Children that fill share the room left over; in a tight row, those sized by content give way.
class LinearLayout : public LayoutGroup {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit LinearLayout(Direction direction, float gap = 0) : spacing(gap), axis_(static_cast<int>(direction)) {}

  Direction GetDirection() const { return static_cast<Direction>(axis_); }
  float PreferredLength(int axis) override;

  float spacing = 0;

 protected:
  void Arrange(int axis) override;

 private:
  void ArrangeAlong();
  void ArrangeAcross(int axis);

  int axis_;
};

// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  float PreferredLength(int axis) override;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0 for as many as fit.

 protected:
  void Arrange(int axis) override;

 private:
  Vec2i CellCounts() const;
  float Extent(int axis) const;
};

}  // namespace Engine
