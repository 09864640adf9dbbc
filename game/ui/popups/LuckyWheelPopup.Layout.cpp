/*
 * Builds the lucky wheel's screen and hands its parts to the popup. Slots are children of the
 * disc, the part stored as `wheelContainer`, so they turn with it while rim, hub and needle stay
 * still. The controls form a layer of their own, which lies over the wheel in portrait and beside
 * it in landscape.
 */
#include "game/ui/popups/LuckyWheelPopup.h"
#include "game/ui/items/ItemRewardLuckyWheel.h"
#include "widgets/Widgets.h"

namespace Kettlemoor {
namespace {

using enum RewardLuckyWheelType;

// Until the remote section brings its own.
constexpr ItemRewardLuckyWheelData DEFAULT_PRIZES[] = {{Cash, 4000, 24},  {Mogwick, 13, 16},   {Cash, 9000, 20},
                                                       {Skin, 3, 8},      {Diamond, 40000, 6}, {Mogwick, 19, 8},
                                                       {Cash, 18000, 13}, {Mogwick, 26, 5}};

constexpr Vec2 PORTRAIT_SIZE{1020, 1560};
constexpr Vec2 LANDSCAPE_SIZE{2080, 1100};
constexpr float WHEEL_SCALE = 1.2f;  // Of the pictures.
// Measured from the wheel's centre and scaled with the pictures: the slots sit at 288, the
// needle's base height is 480.
constexpr float SLOT_RADIUS = 240 * WHEEL_SCALE;
constexpr float NEEDLE_HEIGHT = 400 * WHEEL_SCALE;

Ref<SceneObject> AddWheelPart(Element parent, const Sprite& sprite) {
  return AddImage(parent, sprite, sprite.Size() * WHEEL_SCALE)->GetObject();
}

// Upright when it stands under the needle.
Ref<ItemRewardLuckyWheel> AddSlot(Element wheel, int index) {
  // Zero for the slot at the needle's angle. The y axis of that rotation, scaled by 288, is the
  // slot's position: a turn of 0 gives (0, 288), straight above the centre. The same turn then
  // rotates the slot, so its top points outwards wherever it sits.
  const float turn = LuckyWheelPopup::SlotAngle(index, std::size(DEFAULT_PRIZES)) - LuckyWheelPopup::NEEDLE_ANGLE;
  const Ref<SceneObject> object = AddBox(wheel, fmt::format("Slot{}", index), Vec2{0});
  object->SetLocalPosition(Affine::From(Vec2{0}, turn, Vec2{SLOT_RADIUS}).y);
  object->SetLocalRotation(turn);

  const auto slot = object->Add<ItemRewardLuckyWheel>();
  slot->SetPrize(DEFAULT_PRIZES[index]);
  slot->icon = Anchor(AddIcon(object, "gift", 140), At::Centre, {0, -62});
  slot->txtLabel = Anchor(AddLabel(object, "", Theme::Small.Sized(24)), At::Centre, {0, 98}, {230, 36});
  slot->txtValue = Anchor(AddLabel(object, "", Theme::Outlined.Wrapped()), At::Centre, {0, 44}, {224, 72});
  return slot;
}

void AddWheel(LuckyWheelPopup& popup, Element parent) {
  const auto wheel = AddBox(parent, "Wheel", Sprite("ui/wheel/rim").Size() * WHEEL_SCALE);
  AddRays(wheel, 1900, Theme::Purple.WithAlpha(0.6f));
  AddSparkles(wheel, Vec2{1100, 1200});
  popup.wheelContainer = AddWheelPart(wheel, "ui/wheel/disc");
  // Filled in index order, so that item i of the list is the slot standing at `SlotAngle(i)`. The
  // popup finds the slot to stop at by that index.
  for (int index = 0; index < std::ssize(DEFAULT_PRIZES); ++index) {
    popup.rewardLuckyWheelItems.push_back(AddSlot(popup.wheelContainer, index));
  }
  // Added after the disc, so that the rim and hub cover its edge and middle, and the slots pass
  // beneath them.
  AddWheelPart(wheel, "ui/wheel/rim");
  AddWheelPart(wheel, "ui/wheel/hub");

  const Sprite needle = "ui/wheel/needle";
  popup.NeedlePosition = AddImage(wheel, needle)->GetObject();
  // The pivot comes from the picture, so the position set next places that point of the needle, at
  // 480 + 24 = 504 above the centre.
  popup.NeedlePosition->Get<RectTransform>()->SetPivot(needle.Pivot());
  popup.NeedlePosition->SetLocalPosition({0, NEEDLE_HEIGHT + 24});
}

}  // namespace

Ref<SceneObject> MakeLuckyWheelPopup() {
  const PopupParts frame = BarePopupFrame("LuckyWheelPopup", PORTRAIT_SIZE);
  const auto popup = AddPopup<LuckyWheelPopup>(frame);
  frame.blocker->SetAlpha(0.93f);  // No panel keeps the HUD from showing through.
  const auto place = AddBox(frame.content, "WheelPlace", Vec2{0});
  AddWheel(*popup, place);

  // Around the wheel, or in a landscape window beside it.
  const auto controls = AddLayer(frame.content, "Controls");
  // In both layouts the wheel's centre is 510 from the left, the middle of a column 1020 wide.
  // Portrait is just that column, with the controls over it. Landscape is 2080 wide, so controls
  // of 1020 on the right begin at 1060 and leave a gap of 40 between the two columns.
  WhenTurned(frame.root, [content = frame.content, place, controls](bool landscape) {
    Sized(content, landscape ? LANDSCAPE_SIZE.x : PORTRAIT_SIZE.x, landscape ? LANDSCAPE_SIZE.y : PORTRAIT_SIZE.y);
    Anchor(place, At::TopLeft, {PORTRAIT_SIZE.x / 2, landscape ? -590 : -740});
    Anchor(controls, At::Right, {}, {PORTRAIT_SIZE.x, landscape ? 620 : PORTRAIT_SIZE.y});
  });

  const auto ribbon = Anchor(AddImage(controls, "ui/ribbon"), At::Top, {}, {720, 160});
  Stretch(AddLabel(ribbon, "Lucky Wheel", Theme::Title), {84, 40, 84, 14});
  popup->btnClose = Anchor(AddCloseButton(controls), At::TopRight, {-10, -12});
  popup->txtStateSpin =
      Anchor(AddPill(controls, "", "clock", {400, 88}, Theme::Heading, "ui/pill_light"), At::Bottom, {0, 194});

  const auto buttons = Anchor(AddRow(controls, 20), At::Bottom, {0, 10}, {FILL, 160});
  popup->btnBack = AddRoundButton(buttons, "Back", "back", Theme::Neutral, 136);
  popup->btnSpin = AddButton(buttons, "Spin", "SPIN", Theme::Confirm.Sized(390, 156), "wheel");
  const ButtonParts spinAds = AddButton(buttons, "SpinWithAd", " ", Theme::Reward.Sized(420, 156), "ad");
  spinAds.label->SetStyle(Theme::Outlined);
  popup->btnSpinAds = spinAds;
  return frame.root;
}

}  // namespace Kettlemoor
