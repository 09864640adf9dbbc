#pragma once

#include <string_view>

#include "engine/render/TextLayout.h"

namespace Widgets {
using namespace Engine;
}

// The one look of every screen. Lengths are canvas units; the colours are those of tools/art/palette.py.
namespace Widgets::Theme {

inline constexpr Color Ink = Color::Rgb(0x2b1b3d);
inline constexpr Color White = Color::Rgb(0xffffff);
inline constexpr Color Cream = Color::Rgb(0xfff4dc);
inline constexpr Color Sand = Color::Rgb(0xf3d9a4);
inline constexpr Color Wood = Color::Rgb(0xc98a4b);
inline constexpr Color Brown = Color::Rgb(0x8a5634);
inline constexpr Color Stone = Color::Rgb(0xb9b4cc);
inline constexpr Color Slate = Color::Rgb(0x6d6a8f);
inline constexpr Color Night = Color::Rgb(0x43356b);
inline constexpr Color Red = Color::Rgb(0xff5a5f);
inline constexpr Color Orange = Color::Rgb(0xff9a3c);
inline constexpr Color Yellow = Color::Rgb(0xffd23f);
inline constexpr Color Lime = Color::Rgb(0xa8e04a);
inline constexpr Color Green = Color::Rgb(0x4cc95d);
inline constexpr Color Teal = Color::Rgb(0x2fd1c0);
inline constexpr Color Sky = Color::Rgb(0x5cc8ff);
inline constexpr Color Blue = Color::Rgb(0x4b84f5);
inline constexpr Color Purple = Color::Rgb(0xa06bff);
inline constexpr Color Pink = Color::Rgb(0xff7ec8);
inline constexpr Color Grass = Color::Rgb(0x8fd86a);
inline constexpr Color Gold = Color::Rgb(0xfedb2a);
inline constexpr Color Diamond = Color::Rgb(0x7fe7ff);
inline constexpr Color Dim = Color::Rgb(0x1c1030, 0.72f);  // Behind a popup.

inline constexpr Vec2 CANVAS_SIZE{1080, 1920};  // Turned over in a landscape window.
inline constexpr float BANNER_HEIGHT = 170;     // Along the bottom of the screen; no control goes there.
inline constexpr float SCREEN_MARGIN = 24;
inline constexpr float GAP = 24;
inline constexpr float MIN_TEXT_SIZE = 24;  // 12 px in the default window.

// A text style that can be varied in place: `Theme::Body.Left().Colored(Theme::Red)`.
struct Font : TextStyle {
  constexpr Font Sized(float newSize) const { return With(&TextStyle::size, newSize); }
  constexpr Font Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr Font Left() const { return With(&TextStyle::align, HorizontalAlign::Left); }
  constexpr Font Right() const { return With(&TextStyle::align, HorizontalAlign::Right); }
  constexpr Font Wrapped(bool wraps = true) const { return With(&TextStyle::wrap, wraps); }
  constexpr Font Verbatim() const { return With(&TextStyle::markup, false); }  // For what players type.

  template <class T>
  constexpr Font With(T TextStyle::*member, T value) const {
    Font varied = *this;
    varied.*member = value;
    return varied;
  }
};

// Dark text, for panels and cards. Every style shrinks to fit its box.
inline constexpr Font Heading{{.size = 50, .color = Ink, .minSize = MIN_TEXT_SIZE}};
inline constexpr Font Body = Heading.Sized(40).Wrapped();
inline constexpr Font Caption = Body.Sized(32).Colored(Slate);

// White with an outline, for buttons, dark ground and the world.
inline constexpr Font Outlined{{.size = 44, .outlineWidth = 0.11f, .outlineColor = Ink, .minSize = MIN_TEXT_SIZE}};
inline constexpr Font Title = Outlined.Sized(66);
inline constexpr Font Small = Outlined.Sized(30);
inline constexpr Font Money = Outlined.Colored(Lime);

struct ButtonStyle {
  constexpr ButtonStyle Sized(float width, float height = 132) const { return {colour, {width, height}}; }

  std::string_view colour;  // Of the sprites "ui/button_<colour>" and "ui/round_<colour>".
  Vec2 size{380, 132};
};

inline constexpr ButtonStyle Confirm{"green"};
inline constexpr ButtonStyle Neutral{"blue"};
inline constexpr ButtonStyle Reward{"yellow"};
inline constexpr ButtonStyle Danger{"red"};
inline constexpr ButtonStyle Special{"purple"};
inline constexpr ButtonStyle Muted{"grey"};

}  // namespace Widgets::Theme
