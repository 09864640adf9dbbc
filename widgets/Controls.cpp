/*
 * Assembles the controls from images, labels and layers, and hands the engine's components the
 * pieces they are to move, tint or swap. The push buttons share AddKey, which scales sprite, face
 * and travel together so that a small button keeps its proportions. AddScroller does the same
 * groundwork for scrolling lists, and AddScrollGrid puts a grid into it. Callers get the finished
 * parts back and attach their own behaviour.
 */
#include "widgets/Controls.h"

#include "engine/ui/Mask.h"

namespace Widgets {
namespace {

// As the button sprites are drawn.
constexpr float FACE_RISE = 7;
constexpr float FACE_TRAVEL = 10;
constexpr float MIN_BUTTON_HEIGHT = 112;

constexpr Borders LIST_PADDING{20, 14, 20, 14};

ButtonParts AddKey(Element parent, std::string name, const std::string& sprite, Vec2 size, float scale,
                   Sprite disabledSprite = {}) {
  ButtonParts parts;
  parts.image = Named(AddImage(parent, sprite, size), std::move(name));
  parts.image->pixelScale = scale;
  parts.root = parts.image->GetObject();
  // A margin at the bottom alone lifts the face's centre by half of it. At scale 1 that is 14
  // units of margin and a rise of 7.
  parts.face = Stretch(AddLayer(parts.root, "Face"), {.bottom = 2 * FACE_RISE * scale});
  parts.button = parts.root->Add<Button>();
  // Each sprite used for a key needs a partner with this suffix.
  parts.button->pressedSprite = sprite + "_pressed";
  parts.button->disabledSprite = std::move(disabledSprite);
  parts.button->face = parts.face;
  parts.button->faceTravel = FACE_TRAVEL * scale;
  return parts;
}

Ref<RectTransform> AddTextMark(const Ref<Label>& label, std::string name, Color color) {
  const auto mark = Anchor(AddBox(label, std::move(name), {4, 60}), At::Left)->Add<Image>();
  mark->SetColor(color);
  // Anchor gives a box of fixed size a centred pivot. With the pivot at the left instead, a change
  // of width extends the mark to the right and leaves its start in place.
  mark->GetRect()->SetPivot(At::Left);
  return Hidden(mark)->GetRect();
}

ScrollParts AddScroller(Element parent, std::string name, Vec2 size) {
  ScrollParts parts;
  parts.image = Named(AddImage(parent, "ui/well", size), std::move(name));
  parts.image->takesPointer = true;
  parts.root = parts.image->GetObject();
  const auto viewport = Stretch(AddLayer(parts.root, "Viewport"), {0, 5, 0, 11})->Add<Mask>();
  // With a height of FIT, Anchor puts the pivot at the top edge, so added entries lengthen the
  // list downwards.
  parts.content = Anchor(AddLayer(viewport, "Entries"), At::Top, {}, {FILL, FIT});

  const auto rail = Anchor(AddLayer(parts.root, "Rail"), At::Right, {-6, 0}, {10, FILL});
  // FILL made the rail as tall as the well. This takes 32 units off each end, so a well 600 high
  // has a rail of 536. The width of 10 is repeated because both axes are set at once.
  rail->Get<RectTransform>()->SetSizeDelta({10, -64});
  const auto thumb = Named(AddPanel(rail, "ui/pill"), "Thumb");
  thumb->pixelScale = 0.125f;
  thumb->SetAlpha(0.5f);

  parts.view = parts.root->Add<ScrollView>();
  parts.view->content = parts.content->Get<RectTransform>();
  parts.view->thumb = thumb->GetRect();
  return parts;
}

}  // namespace

ButtonParts AddButton(Element parent, std::string name, std::string text, const Theme::ButtonStyle& style,
                      std::string_view icon) {
  const float height = style.size.y;
  // Sprites are shrunk for low buttons but never enlarged: a height of 84 gives 0.75, and 112 or
  // more gives 1.
  const float scale = std::min(1.0f, height / MIN_BUTTON_HEIGHT);
  ButtonParts parts =
      AddKey(parent, std::move(name), "ui/button_" + std::string(style.colour), style.size, scale, "ui/button_grey");
  // The label exists even when its text is empty, so the spacing is dropped to keep it from
  // pushing a lone icon off centre.
  AsRow(parts.face, text.empty() ? 0 : 12 * scale, {22 * scale, 14 * scale, 22 * scale, 14 * scale});
  if (!icon.empty()) parts.icon = AddIcon(parts.face, icon, height * 0.58f);
  const float textSize = std::clamp(height * 0.36f, Theme::MIN_TEXT_SIZE, Theme::Title.size);
  parts.label = Sized(AddLabel(parts.face, std::move(text), Theme::Outlined.Sized(textSize).Wrapped()), FIT, FILL);
  return parts;
}

ButtonParts AddRoundButton(Element parent, std::string name, std::string_view icon, const Theme::ButtonStyle& style,
                           float size, std::string caption) {
  const std::string sprite = "ui/round_" + std::string(style.colour);
  // Scaling goes by the sprite's width, and the height follows from its proportions.
  const float scale = size / Sprite(sprite).Size().x;
  ButtonParts parts = AddKey(parent, std::move(name), sprite, Sprite(sprite).Size() * scale, scale, "ui/round_grey");
  parts.icon = AddIcon(parts.face, icon, size * 0.66f);
  // The offset places the caption's lower edge 30 units below the face, so its box of 46 reaches
  // 16 units up over the face. It is 30 wider than the button to leave room for longer words.
  parts.label = Anchor(AddLabel(parts.face, std::move(caption), Theme::Small), At::Bottom, {0, -30}, {size + 30, 46});
  return parts;
}

ButtonParts AddCloseButton(Element parent, std::string name, float size) {
  const Vec2 native = Sprite("ui/close").Size();
  return AddKey(parent, std::move(name), "ui/close", native * size / native.x, size / native.x);
}

Ref<Button> AsButton(Element element, std::string name) {
  const auto button = Named(element, std::move(name))->Add<Button>();
  button->pressedTint = {0.86f, 0.84f, 0.9f};
  return button;
}

Ref<Button> AddTab(Element parent, std::string name, std::string text, Vec2 size) {
  const auto tab = AddImage(parent, "ui/tab_inactive", size);
  Stretch(AddLabel(tab, std::move(text), Theme::Outlined.Sized(38)), {16, 0, 16, 8});
  // AddImage named the object after its sprite; this gives it the name that scripts tap.
  return AsButton(tab, std::move(name));
}

Ref<Toggle> AddToggle(Element parent, std::string name, bool on) {
  const auto toggle = AddBox(parent, std::move(name), Sprite("ui/toggle_on").Size())->Add<Toggle>();
  // An invisible image over the whole box takes the pointer, so the gaps in the artwork respond
  // too.
  AddBlocker(toggle, Colors::Clear);
  toggle->onLook = AddImage(toggle, "ui/toggle_on")->GetObject();
  toggle->offLook = AddImage(toggle, "ui/toggle_off")->GetObject();
  // Set last, when both looks are in place.
  toggle->SetOnWithoutNotify(on);
  return toggle;
}

Ref<Slider> AddSlider(Element parent, std::string name, float width) {
  constexpr float KNOB = 88;
  const auto slider = AddBox(parent, std::move(name), {width, KNOB})->Add<Slider>();
  AddBlocker(slider, Colors::Clear);
  slider->fill = Anchor(AddProgressBar(slider, {FILL, 52}), At::Centre, {}, {FILL, 52}).fill;
  // Half a knob is left free at each side, so that a knob centred on either end of its travel
  // stays inside the slider. A slider 600 wide has 512 of travel.
  const auto travel = Stretch(AddLayer(slider, "Travel"), {.left = KNOB / 2, .right = KNOB / 2});
  slider->handle = AddImage(travel, "ui/joystick_knob", Vec2{KNOB})->GetRect();
  slider->SetValueWithoutNotify(0);
  return slider;
}

Ref<InputField> AddInputField(Element parent, std::string name, std::string placeholder, float width) {
  const auto field = Named(AddImage(parent, "ui/input", {width, 112}), std::move(name))->GetObject()->Add<InputField>();
  const auto viewport = Stretch(AddLayer(field, "Viewport"), {32, 6, 32, 14})->Add<Mask>();
  const Theme::Font font = Theme::Heading.Sized(46).Left().Verbatim();
  field->placeholder = AddLabel(viewport, std::move(placeholder), font.Colored(Theme::Stone))->GetObject();
  field->label = AddLabel(viewport, "", font.With(&TextStyle::minSize, 0.0f));
  // Both marks are children of the label and so move along with it when it shifts in the viewport.
  field->selection = AddTextMark(field->label, "Selection", Theme::Sky.WithAlpha(0.35f));
  field->caret = AddTextMark(field->label, "Caret", Theme::Blue);
  return field;
}

ScrollParts AddScrollGrid(Element parent, std::string name, Vec2 size, Vec2 cellSize, float spacing) {
  const ScrollParts parts = AddScroller(parent, std::move(name), size);
  // The content's height was set to FIT, so the grid determines how far there is to scroll.
  const auto grid = parts.content->Add<GridLayout>();
  grid->cellSize = cellSize;
  grid->spacing = Vec2{spacing};
  grid->padding = LIST_PADDING;
  return parts;
}

}  // namespace Widgets
