/*
 * Plays the game from outside by pushing input events and then running frames, so that the game
 * can react to them. Where to press comes from Sight, which Reach asks again in every frame until
 * the element is open and at rest. Taps and drags by name all pass through Reach and end in
 * DragFrom, while Monkey picks among the same actions at random. Frames run only through Step, and
 * so through the replaceable runFrame.
 */
#include "playtest/Player.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Control.h"
#include "playtest/Finger.h"

namespace Playtest {
namespace {

constexpr int TAPPING_FINGER = 1;
// The limit for each single wait in Reach, which starts anew with every look at an element that is
// still moving.
constexpr double APPEAR_SECONDS = 3;
constexpr double SETTLE_SECONDS = 0.6;  // What pulses never comes to rest.

bool IsScrolledAway(const Sight::Spot& spot) { return spot.clip && !spot.clip->Contains(spot.area.Centre()); }

// Needs a spot with a clip. Only the axes on which the centre lies outside get a turn of the
// wheel: with a clip from (0, 0) to (100, 200) and a centre at (50, 260), beyond is (0, 60) and
// the wheel input (0, 1).
void ScrollTowards(const Sight::Spot& spot) {
  const Vec2 centre = spot.area.Centre();
  const Vec2 beyond = centre - glm::clamp(centre, spot.clip->min, spot.clip->max);
  Input::Push(WheelInput{spot.clip->Centre(), glm::sign(beyond)});
}

// Goes from the plainest reason to the most special. The cover is named with its parent, as in
// "Popup/Shade", which is also a path that Sight understands.
std::string WhyUnreachable(std::string_view name, const std::optional<Sight::Spot>& spot) {
  if (!spot) return fmt::format("There is nothing to tap called \"{}\"", name);
  const Ref<SceneObject> cover = Canvases::ObjectAt(spot->area.Centre());
  if (!cover) return fmt::format("\"{}\" is out of reach", name);
  const std::string within = cover->Parent() ? cover->Parent()->Name() + "/" : "";
  return fmt::format("\"{}\" is covered by {}{}", name, within, cover->Name());
}

}  // namespace

// Rounds up, so that a part of a frame counts as a whole one. The small deduction absorbs
// floating-point error: a quotient of 3.00000001 gives 3 frames and not 4, while 3.2 still gives
// 4.
int FramesIn(double seconds) { return CeilToInt(seconds / Runtime::SIMULATED_STEP - 1e-4); }

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) runFrame();
}

void Player::Wait(double seconds) { Step(FramesIn(seconds)); }

// The condition is asked before the first frame and again after the last, so a limit of 2 frames
// asks up to three times, and one that holds already costs no frame. It is asked once per frame,
// which Reach relies on for its scrolling.
bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

// The part must lie within a single text, in the same case. Words spread over two labels are not
// found together.
bool Player::Sees(std::string_view partOfText) const {
  return std::ranges::any_of(Sight::Texts(),
                             [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

// Judges the present frame, without waiting or scrolling. A target that has no Control counts as
// tappable once a pixel of it is open.
bool Player::CanTap(std::string_view nameOrText) const {
  const std::optional<Sight::Spot> spot = Sight::Find(nameOrText);
  if (!spot || !spot->openPixel) return false;
  const Ref<Control> control = spot->target->Get<Control>();
  return !control || control->AcceptsInput();
}

void Player::WaitForText(std::string_view partOfText, double seconds) {
  if (!WaitUntil([&] { return Sees(partOfText); }, seconds)) {
    throw Failure(fmt::format("\"{}\" did not appear within {} s", partOfText, seconds));
  }
}

std::string Player::DescribeScreen() const {
  std::vector<std::string> texts;
  for (const std::string& text : Sight::Texts()) texts.push_back('"' + text + '"');
  std::vector<std::string> names;
  for (const Sight::Spot& spot : Sight::Tappables()) {
    const Ref<Control> control = spot.target->Get<Control>();
    names.push_back(spot.target->Name() + (control && !control->AcceptsInput() ? " (disabled)" : ""));
  }
  return fmt::format("At {:.2f} s\n  texts: {}\n  tappable: {}\n", Time::RealNow(), fmt::join(texts, ", "),
                     fmt::join(names, ", "));
}

void Player::Screenshot(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Graphics::CaptureFrame().SavePng(file);
}

void Player::Tap(std::string_view nameOrText) { TapAt(Reach(nameOrText)); }

void Player::TapAt(Vec2 pixel) { DragFrom(pixel, Vec2{0}, Runtime::SIMULATED_STEP); }

void Player::Drag(std::string_view nameOrText, Vec2 pixels, double seconds) {
  DragFrom(Reach(nameOrText), pixels, seconds);
}

void Player::DragFrom(Vec2 pixel, Vec2 pixels, double seconds) {
  {
    Finger finger(TAPPING_FINGER, pixel);
    Step();
    // At least one move, so that a drag of zero seconds still arrives. The last fraction is
    // exactly 1: four frames place the finger at 1/4, 1/2, 3/4 and the full way.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
      finger.MoveTo(pixel + pixels * (static_cast<float>(frame) / frames));
      Step();
    }
  }
  // The finger's scope has ended by now, so these are the first frames without it.
  Step(2);
}

void Player::Hold(Key key, double seconds) {
  Input::Push(KeyInput{key, true});
  Wait(seconds);
  Input::Push(KeyInput{key, false});
  // Without this frame the release would still be waiting when the caller goes on.
  Step();
}

void Player::Type(std::string text) {
  Input::Push(TextInput{std::move(text)});
  Step();
}

// Input is released before the runtime loses the focus, so that no key stays held meanwhile.
// Getting the focus back also lifts the pause that Minimize sets; losing it alone does not pause.
void Player::SetFocused(bool focused) {
  if (!focused) Input::ReleaseAll();
  runtime_->SetFocused(focused);
  if (focused) runtime_->SetPaused(false);
  Step();
}

void Player::Minimize() {
  SetFocused(false);
  runtime_->SetPaused(true);
  Step();
}

// Returns an open pixel once the element has kept the same area over two frames. An area at y 100,
// 104, 106 and 106 takes three steps. One that never rests is accepted when the settling time is
// up.
Vec2 Player::Reach(std::string_view nameOrText) {
  std::optional<Sight::Spot> spot;
  // More than a question: each call looks afresh and, if the element is scrolled away, turns the
  // wheel once.
  const auto isOpen = [&] {
    spot = Sight::Find(nameOrText);
    if (spot && IsScrolledAway(*spot)) ScrollTowards(*spot);
    return spot && spot->openPixel && !IsScrolledAway(*spot);
  };
  const auto awaitOpen = [&] {
    if (!WaitUntil(isOpen, APPEAR_SECONDS)) throw Failure(WhyUnreachable(nameOrText, spot));
    return spot->area;
  };

  Rect area = awaitOpen();
  for (int left = FramesIn(SETTLE_SECONDS); left > 0; --left) {
    Step();
    const Rect before = std::exchange(area, awaitOpen());
    if (area == before) break;
  }
  // Set for certain, as awaitOpen returns only after isOpen has held for this very spot.
  return *spot->openPixel;
}

// The time is checked only between actions, so the last one may run past the end.
void Player::Monkey(double seconds) {
  for (const double end = Time::PreciseRealNow() + seconds; Time::PreciseRealNow() < end;) ActAtRandom();
}

// Of 100 rolls, 35 steer, 35 tap, 15 press a key, 5 drag, 2 type and 8 wait. While the joystick
// cannot be tapped, its rolls fall through to the tap, which then takes 70.
void Player::ActAtRandom() {
  const auto below = [&](size_t count) { return random_() % count; };
  // At most 0.999, which keeps a point from anywhere short of the far edges of the screen.
  const auto fraction = [&] { return static_cast<float>(below(1000)) / 1000; };
  const auto anywhere = [&] { return Vec2{fraction(), fraction()} * Vec2(Screen::Current().size); };

  const size_t roll = below(100);
  if (roll < 35 && CanTap("Joystick")) {
    const Vec2 direction = Vec2{fraction(), fraction()} - 0.5f;
    Steer(direction, 0.2f + 2 * fraction());
  } else if (roll < 70) {
    const std::vector<Sight::Spot> spots = Sight::Tappables();
    TapAt(spots.empty() ? anywhere() : *spots[below(spots.size())].openPixel);
  } else if (roll < 85) {
    const auto key = static_cast<Key>(below(static_cast<size_t>(Key::End) + 1));
    Hold(key, 0.02f + 0.3f * fraction());
  } else if (roll < 90) {
    const Vec2 from = anywhere();
    DragFrom(from, anywhere() - from);
  } else if (roll < 92) {
    Type(below(2) ? "Mog" : "Đẹp 💎<");
  } else {
    Wait(0.1f + fraction());
  }
}

}  // namespace Playtest
