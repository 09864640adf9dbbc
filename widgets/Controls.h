#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "widgets/Displays.h"

// Widgets that the player operates. `name` is the object's, by which a play script taps it.
namespace Widgets {

struct ButtonParts {
  operator Ref<Button>() const { return button; }

  Ref<SceneObject> root;
  Ref<Button> button;
  Ref<Image> image;
  Ref<SceneObject> face;  // Holds the icon and the label, and sinks when pressed; on `AddButton` it is a row.
  Ref<Image> icon;        // Empty when none was asked for.
  Ref<Label> label;
};

ButtonParts AddButton(Element parent, std::string name, std::string text,
                      const Theme::ButtonStyle& style = Theme::Confirm, std::string_view icon = {});
// The caption, if there is one, hangs over the lower rim.
ButtonParts AddRoundButton(Element parent, std::string name, std::string_view icon,
                           const Theme::ButtonStyle& style = Theme::Neutral, float size = 150,
                           std::string caption = {});
ButtonParts AddCloseButton(Element parent, std::string name = "Close", float size = 112);
// Makes a button of a card, a tab or any other picture; it darkens while pressed.
Ref<Button> AsButton(Element element, std::string name);

// In its inactive look; "ui/tab_active" is the other. Stand it on the page that it opens.
Ref<Button> AddTab(Element parent, std::string name, std::string text, Vec2 size);

Ref<Toggle> AddToggle(Element parent, std::string name, bool on = false);
Ref<Slider> AddSlider(Element parent, std::string name, float width = FILL);
Ref<InputField> AddInputField(Element parent, std::string name, std::string placeholder = {}, float width = FILL);

// A well that scrolls up and down. Add the entries to `content`, which hangs from the top and grows with them.
struct ScrollParts {
  Ref<SceneObject> root;
  Ref<Image> image;
  Ref<ScrollView> view;
  Ref<SceneObject> content;
};
ScrollParts AddScrollGrid(Element parent, std::string name, Vec2 size, Vec2 cellSize, float spacing = 16);

}  // namespace Widgets
