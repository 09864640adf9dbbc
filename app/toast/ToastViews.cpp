/*
 * Builds the canvas that shows toasts and gives the manager one factory for each of four kinds. A
 * toast is a single root object that carries the controller, a slot and an animator. The
 * animator's "Open" state passes its elapsed seconds to `ToastSlot::Pose`, which derives height,
 * scale, opacity and playing speed from that one number. At the end of the state an event calls
 * the controller's `Disable`, and enabling the object again sets it up afresh at the bottom of the
 * stack.
 */
#include "app/toast/ToastDisplayItemController.h"
#include "app/toast/ToastManager.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "widgets/Displays.h"
#include "widgets/SortingOrder.h"

namespace Kivra::inline ToastNotification {
namespace {

// In the theme's canvas units.
constexpr float HUD_HEIGHT = 350;
constexpr float LANDSCAPE_HUD_HEIGHT = 196;
constexpr float GAP = 10;
constexpr float TEXT_SIZE = 40;
constexpr float ICON_SIZE = 76;
constexpr Borders TEXT_MARGINS{122, 38, 44, 32};

constexpr float OPEN_SECONDS = 0.25f;
constexpr float CLOSE_SECONDS = 0.25f;
// Includes opening and closing, which leaves 2.1 seconds at full size.
constexpr float SECONDS = 2.6f;
constexpr int MAX_AT_EASE = 4;  // With more on the screen, the oldest hurry off.
constexpr float HURRY = 8;

// A box's width is limited in pixels, so the toasts' canvas counts in pixels and they scale themselves.
float PixelsPerUnit() {
  // The shorter side is measured against the canvas's x and the longer against its y, so turning
  // the screen leaves the scale as it was. The smaller ratio wins, so that both sides fit.
  const Vec2 screen = Screen::Current().size;
  return std::min(std::min(screen.x, screen.y) / Theme::CANVAS_SIZE.x,
                  std::max(screen.x, screen.y) / Theme::CANVAS_SIZE.y);
}

// A toast's place in the stack. It closes up as its box fades, so that those below slide rather than jump.
class ToastSlot : public Component {
 public:
  // At 0.125 seconds `opened` is 0.5 and the box is already opaque, since alpha rises at twice the
  // rate. At 2.475 seconds `left` is 0.5, which gives half the slot's height and half the opacity.
  void Pose(float seconds) {
    const float opened = Clamp01(seconds / OPEN_SECONDS);
    const float left = Clamp01((SECONDS - seconds) / CLOSE_SECONDS);
    const float presence = Evaluate(Ease::InOutSine, left);
    // The gap belongs to the slot's height, so it shrinks away together with the box.
    const float height = toast->rectTransform->Size().y + GAP * PixelsPerUnit();
    Get<RectTransform>()->SetSize({0, height * presence});
    // Unclamped, because OutBack overshoots 1 and the box should swell a little past full size
    // before it settles.
    toast->rectTransform->GetObject()->SetLocalScale(LerpUnclamped(0.6f, 1.0f, Evaluate(Ease::OutBack, opened)) *
                                                     presence);
    toast->canvasGroup->SetAlpha(std::min(2 * opened, left));
    // With five toasts up, the oldest has four newer ones and hurries. `left` drops below 1 after
    // 2.35 seconds, and from there the speed is 1 again, so the closing keeps its full length.
    toast->animator->speed = NewerToasts() >= MAX_AT_EASE && left == 1 ? HURRY : 1;
  }

  Ref<ToastDisplayItemController> toast;
  Ref<Image> icon;

 protected:
  void OnEnable() override {
    // Being last puts the newest toast at the end of the stack, and `NewerToasts` relies on that
    // order.
    Self().SetAsLastSibling();
    ScaleBy(PixelsPerUnit());
    Pose(0);
  }

 private:
  void ScaleBy(float scale) {
    // The offsets are what the margins add to the text: 122 + 44 = 166 units across and 38 + 32 =
    // 70 down.
    const auto [left, bottom, right, top] = TEXT_MARGINS;
    toast->rectTransform->Get<Image>()->pixelScale = scale;
    toast->offsetWidth = (left + right) * scale;
    toast->offsetHeight = (bottom + top) * scale;
    toast->toastText->SetStyle(
        Theme::Outlined.Sized(TEXT_SIZE * scale).Wrapped().Left().With(&TextStyle::minSize, 0.0f));
    Stretch(toast->toastText, {left * scale, bottom * scale, right * scale, top * scale});
    Anchor(icon, At::Left, Vec2{30, 3} * scale, Vec2{ICON_SIZE * scale});
  }

  long NewerToasts() const {
    const auto& stack = Self().Parent()->Children();
    return std::count_if(stack.begin() + Self().SiblingIndex() + 1, stack.end(),
                         [](const Ref<SceneObject>& each) { return each->IsActiveSelf(); });
  }
};

Ref<SceneObject> MakeToast(const std::string& kind) {
  const auto root = Hidden(AddBox(nullptr, "Toast" + kind, Vec2{0}));
  const auto box = Anchor(AddPanel(root, "ui/toast_" + ToLower(kind)), At::Centre, {}, Vec2{100});
  const auto toast = root->Add<ToastDisplayItemController>();
  toast->rectTransform = box->GetRect();
  toast->canvasGroup = root->Add<CanvasGroup>();
  toast->canvasGroup->takesPointer = false;
  toast->toastText = AddLabel(box, "");

  // The slot's `OnEnable` goes through `toast`, `icon` and, by way of `Pose`, the animator, so
  // they must all be set before the root is first enabled.
  const auto slot = root->Add<ToastSlot>();
  slot->toast = toast;
  slot->icon = AddIcon(box, ToLower(kind));

  toast->animator = root->Add<Animator>();
  toast->animator->AddState({.name = "Idle"});
  // The closing event falls where `Pose` has brought height and opacity to zero, so disabling the
  // toast moves nothing below it.
  toast->animator->AddState({.name = "Open",
                             .duration = SECONDS,
                             .pose = {slot, &ToastSlot::Pose},
                             .events = {{SECONDS, {toast, &ToastDisplayItemController::Disable}}}});
  toast->animator->AddTransition({.to = "Open", .parameter = "open"});
  return root;
}

// A column that hangs beneath the HUD's counters.
Ref<SceneObject> AddStack(Ref<Canvas> canvas) {
  const auto stack = Named(AddColumn(canvas, 0, At::Top), "Toasts")->GetObject();
  const Action<> place{stack, [stack] {
                         const float height = Screen::Aspect() > 1 ? LANDSCAPE_HUD_HEIGHT : HUD_HEIGHT;
                         Stretch(stack, {.top = height * PixelsPerUnit()});
                       }};
  canvas->GetRect()->onResized.Add(place);
  // The event covers only later changes of size, so the first placing is done by hand.
  place();
  return stack;
}

}  // namespace

Ref<ToastManager> MakeToastManager() {
  Ref<ToastManager> manager;
  Assemble([&] {
    const auto canvas = MakeCanvas("ToastManager", SortingOrder::TOASTS);
    canvas->Get<CanvasScaler>()->mode = CanvasScaler::Mode::ConstantPixelSize;
    manager = canvas->GetObject()->Add<ToastManager>();
    manager->posSpawnToast = AddStack(canvas);
    for (const auto& [name, type] : {std::pair{"Info", ToastItemType::Info},
                                     {"Success", ToastItemType::Success},
                                     {"Warning", ToastItemType::Warning},
                                     {"Error", ToastItemType::Error}}) {
      // The kind is captured by value, since the factory outlives the loop's pair.
      manager->listToastSettingInfo.push_back({name, type, [kind = name] { return MakeToast(kind); }});
    }
  });
  return manager;
}

}  // namespace Kivra::inline ToastNotification
