/*
 * Works out what the enabled canvases show, from back to front, and uses that list both to draw
 * and to find the object under a pixel. A Collector walks down from each root canvas, hands tint,
 * clip and pointer access on to the children, and files graphics in sheets that are sorted at the
 * end. Canvases enter and leave a shared list as they are enabled and disabled. Drawing calls
 * Refresh first, so canvas sizes and layouts are settled before the list is built.
 */
#include "engine/ui/Canvas.h"

#include <tuple>

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

using Canvases::Shown;

void DrawCanvases(Painter& painter);

struct EnabledCanvases {
  // Hooked up as the list is made, so drawing is registered with the list and not once for each
  // canvas.
  EnabledCanvases() { Graphics::OnDrawOverlay().Add(&DrawCanvases); }

  std::vector<Ref<Canvas>> all;
};

// Walks the hierarchies, giving each canvas that sorts by itself a list of its own.
class Collector {
 public:
  void AddRoot(Canvas& root) {
    if (root.mode == Canvas::Mode::Camera && root.camera && !root.camera->IsActiveAndEnabled()) return;
    // Set before AddSheet, which copies it into the rank. Canvases nested under this root get the
    // same value.
    overlay_ = root.mode == Canvas::Mode::Overlay;
    Visit(*root.GetObject(), {.sheet = AddSheet(root)}, &root);
  }

  std::vector<Shown> BackToFront() {
    // Stable, so sheets of equal rank stay in the order of the walk. Sorting breaks the sheet
    // indexes, so it has to wait until the last root is added.
    std::ranges::stable_sort(sheets_, {}, &Sheet::rank);
    std::vector<Shown> all;
    for (Sheet& sheet : sheets_) std::ranges::move(sheet.graphics, std::back_inserter(all));
    return all;
  }

 private:
  struct Sheet {
    // Compared from left to right. False sorts before true, so overlay canvases lie in front of
    // the others whatever their layer and order.
    std::tuple<bool, SortingLayer, int> rank;
    std::vector<Shown> graphics;
  };
  struct Inherited {
    // An index and not a pointer, since adding a sheet may move the others.
    size_t sheet = 0;
    Color tint;
    std::optional<Rect> clip;
    bool takesPointer = true;
  };

  size_t AddSheet(const Canvas& canvas) {
    sheets_.push_back({{overlay_, canvas.sortingLayer, canvas.sortingOrder}, {}});
    return sheets_.size() - 1;
  }

  // `state` is taken by value, so what an object changes reaches its descendants but not its
  // siblings.
  void Visit(const SceneObject& object, Inherited state, const Canvas* root) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas != root) {
      // A disabled nested canvas hides its whole branch. One that overrides sorting gets its own
      // sheet and drops the clip, so masks above it don't cut it, while tint and pointer access
      // carry over.
      if (!canvas->IsEnabled()) return;
      if (canvas->overrideSorting) state = {AddSheet(*canvas), state.tint, std::nullopt, state.takesPointer};
    }
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
      // Nested groups multiply: 0.5 inside 0.5 leaves a quarter. Once a group has refused the
      // pointer, no group below can allow it again.
      state.tint.a *= group->Alpha();
      state.takesPointer &= group->takesPointer;
    }
    if (const Ref<Control> control = object.Get<Control>()) state.tint = state.tint * control->StateTint();

    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsActiveAndEnabled()) continue;
      sheets_[state.sheet].graphics.push_back({graphic, state.tint * graphic->OwnTint(),
                                               graphic->maskable ? state.clip : std::nullopt,
                                               state.takesPointer && graphic->takesPointer});
    }

    // Comes after the object's own graphics, so a mask cuts its descendants and not itself.
    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
      state.clip = state.clip ? Intersection(*state.clip, mask->ScreenRect()) : mask->ScreenRect();
    }
    for (const Ref<SceneObject>& child : object.Children()) {
      if (child->IsActiveSelf()) Visit(*child, state, root);
    }
  }

  std::vector<Sheet> sheets_;
  bool overlay_ = true;
};

void DrawCanvases(Painter& painter) {
  Canvases::Refresh();
  std::optional<Rect> clip;
  for (const Shown& shown : Canvases::BackToFront()) {
    // Skipped for drawing only; ObjectAt can still hit a fully transparent graphic.
    if (shown.tint.a <= 0) continue;
    // Neighbours with the same clip share one push. The old clip is popped before the new one goes
    // on, so at most one from this loop is in force.
    if (shown.clip != clip) {
      if (clip) painter.PopClip();
      clip = shown.clip;
      if (clip) painter.PushClip({}, *clip);
    }
    Guarded([&] { shown.graphic->Draw(painter, shown.tint); });
  }
  if (clip) painter.PopClip();
}

}  // namespace

Ref<Canvas> Canvas::Root() {
  const Ref<SceneObject> parent = Self().Parent();
  const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : this;
}

float Canvas::ScaleFactor() {
  const Ref<CanvasScaler> scaler = Root()->Get<CanvasScaler>();
  return scaler ? scaler->ScaleFor(Screen::Current().size) : 1;
}

void Canvas::FitToScreen() {
  if (Root() != this) return;
  const Vec2 screen = Screen::Current().size;
  const float scale = ScaleFactor();
  if (Self().LocalScale() != Vec2{scale}) Self().SetLocalScale(scale);
  if (Position() != screen * rect_->Pivot()) Self().SetPosition(screen * rect_->Pivot());
  // Dividing by the scale makes the scaled canvas fill the screen: 1920 pixels at scale 2 are 960
  // units wide.
  rect_->SetSize(screen / scale);
}

void Canvas::OnEnable() {
  std::vector<Ref<Canvas>>& all = PerRun<EnabledCanvases>().all;
  const Ref<Canvas> self = this;
  // Kept sorted, so the order of root canvases with equal rank does not depend on which was
  // enabled first.
  all.insert(std::ranges::upper_bound(all, self), self);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(PerRun<EnabledCanvases>().all, Ref<Canvas>(this)); }

Rect Shown::VisibleRect() const {
  const Rect onScreen = Intersection(graphic->GetRect()->ScreenRect(), {Vec2{0}, Screen::Current().size});
  return clip ? Intersection(onScreen, *clip) : onScreen;
}

bool Shown::Covers(Vec2 pixel) const {
  const Rect visible = VisibleRect();
  const RectTransform& rect = *graphic->GetRect();
  // The first test also rules out what has been scaled to nothing; the last one counts for what is turned.
  return visible.Overlaps(visible) && visible.Contains(pixel) && rect.LocalRect().Contains(rect.ScreenToLocal(pixel));
}

std::vector<Shown> Canvases::BackToFront() {
  Collector collector;
  for (const Ref<Canvas>& canvas : PerRun<EnabledCanvases>().all) {
    // Nested canvases are met on the walk from their root, so starting from them too would show
    // their graphics twice.
    if (canvas->Root() == canvas) collector.AddRoot(*canvas);
  }
  return collector.BackToFront();
}

Ref<SceneObject> Canvases::ObjectAt(Vec2 pixel) {
  const std::vector<Shown> all = BackToFront();
  // Searched from the front, so the first hit is the topmost. Graphics that refuse the pointer let
  // it through to what lies behind.
  const auto top = std::find_if(all.rbegin(), all.rend(),
                                [&](const Shown& shown) { return shown.takesPointer && shown.Covers(pixel); });
  return top == all.rend() ? nullptr : top->graphic->GetObject();
}

void Canvases::Refresh() {
  // By index: a resize listener may switch canvases on or off.
  const std::vector<Ref<Canvas>>& all = PerRun<EnabledCanvases>().all;
  for (size_t i = 0; i < all.size(); ++i) Guarded([&] { all[i]->FitToScreen(); });
  // Runs after the fitting, so layouts see the new canvas sizes.
  LayoutGroup::RebuildChanged();
}

}  // namespace Engine
