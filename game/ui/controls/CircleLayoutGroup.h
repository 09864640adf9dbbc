#pragma once

#include "engine/ui/Layout.h"
#include "game/Game.h"

namespace Kettlemoor {

// Places its children on a circle, from the top. The circle's centre lies as far from the group as the group lies from
// its parent, so keep the group on its parent's pivot.
class CircleLayoutGroup : public LayoutGroup {
 public:
  static constexpr float ONE_CIRCLE = 360;
  enum class EMode { AverageFill, FixedStep };  // Spread over the whole circle, or `Spacing` apart.

  float Radius() const { return radius; }
  void SetRadius(float value) { Change(radius, value); }
  float Spacing() const { return spacing; }
  void SetSpacing(float degrees) { Change(spacing, degrees); }
  float Offset() const { return offset; }
  void SetOffset(float degrees) { Change(offset, degrees); }
  bool LookAtToPivot() const { return lookAtToPivot; }
  void SetLookAtToPivot(bool value) { Change(lookAtToPivot, value); }
  EMode Mode() const { return mode; }
  void SetMode(EMode value) { Change(mode, value); }
  bool Clockwise() const { return clockwise; }
  void SetClockwise(bool value) { Change(clockwise, value); }

  void ManualUpdateLayout();

 protected:
  void Arrange(int axis) override;

 private:
  template <class T>
  void Change(T& field, T value) {
    field = value;
    ManualUpdateLayout();
  }

  bool lookAtToPivot = false;
  float offset = 0;
  float spacing = 10;
  float radius = 10;
  EMode mode = EMode::AverageFill;
  bool clockwise = true;
};

}  // namespace Kettlemoor
