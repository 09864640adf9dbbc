#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/navigation/NavSurface.h"
#include "engine/ui/Image.h"
#include "playtest/Finger.h"
#include "playtest/Player.h"

namespace Playtest {
namespace {

constexpr std::string_view STICK = "Joystick";
constexpr int STEERING_FINGER = 0;

// World units.
constexpr float ARRIVED = 0.25f;
constexpr float NEAR_ENOUGH = 2.5f;  // For a goal that cannot be stood on, or that stops the walker as it comes close.
constexpr float PROGRESS = 0.3f;

// Seconds.
constexpr double HALT = 0.7;
constexpr double PATIENCE = 10;  // Outlasts being knocked down.
constexpr double LONGEST_WALK = 180;

// A thumb on the middle of the stick's base, which is the first picture on or beneath the stick.
class Thumb {
 public:
  Thumb(const SceneObject& stick, Vec2 openPixel) : base_(BaseOf(stick, openPixel)), finger_(STEERING_FINGER, Rest()) {}

  void Push(Vec2 direction) { finger_.MoveTo(Rest() + Normalized(direction) * base_.Size().x / 2.0f); }

 private:
  static Rect BaseOf(const SceneObject& stick, Vec2 openPixel) {
    for (const Ref<Image>& image : stick.GetAllInChildren<Image>()) {
      if (image->GetSprite()) return image->GetRect()->ScreenRect();
    }
    return Rect::Around(openPixel, stick.Get<RectTransform>()->ScreenRect().Size());
  }
  Vec2 Rest() const { return base_.Centre(); }

  Rect base_;
  Finger finger_;
};

Vec2 WalkerPosition(Ref<SceneObject>& walker) {
  if (!walker || !walker->IsActiveInHierarchy()) walker = FindObjectWithTag("Player");
  if (!walker) throw Failure("No object is tagged \"Player\"");
  return walker->Position();
}

// The first corner of the path that is not yet reached; none at its end. Without a path it is the goal itself.
std::optional<Vec2> NextCorner(Vec2 from, Vec2 goal) {
  std::vector<Vec2> corners = Navigation::FindPath(from, goal);
  if (corners.empty()) corners = {goal};
  if (Distance(from, corners.back()) <= ARRIVED) return std::nullopt;
  // The first corner is the start, moved onto the surface.
  const auto ahead = std::find_if(corners.begin() + (corners.size() > 1), corners.end(),
                                  [&](Vec2 corner) { return Distance(from, corner) > ARRIVED; });
  return *ahead;
}

}  // namespace

void Player::WalkTo(std::string_view name) {
  const std::vector<Ref<SceneObject>> found = Sight::ActiveObjects(name);
  if (found.empty()) throw Failure(fmt::format("There is no active object called \"{}\"", name));
  Ref<SceneObject> walker;
  const Vec2 here = WalkerPosition(walker);
  WalkTo(std::ranges::min(found, {}, [&](const Ref<SceneObject>& each) { return Distance(each->Position(), here); }));
}

void Player::WalkTo(Ref<SceneObject> target) {
  Follow([&] {
    if (!target || !target->IsActiveInHierarchy()) throw Failure("The goal of the walk has vanished");
    return target->Position();
  });
}

void Player::WalkTo(Vec2 point) {
  Follow([&] { return point; });
}

void Player::Steer(Vec2 direction, double seconds) {
  const Vec2 pixel = Reach(STICK);
  {
    Thumb thumb(*Sight::Find(STICK)->target, pixel);
    thumb.Push(direction);
    Wait(seconds);
  }
  Step();
}

void Player::Follow(const std::function<Vec2()>& goal) {
  const Vec2 shortfall = WalkUntil(goal, [] { return false; });
  if (Length(shortfall) > NEAR_ENOUGH) {
    throw Failure(fmt::format("The walk ended {} short of its goal", ToText(shortfall)));
  }
}

Vec2 Player::WalkUntil(const std::function<Vec2()>& goal, const std::function<bool()>& done) {
  const Vec2 pixel = Reach(STICK);
  const Ref<SceneObject> stick = Sight::Find(STICK)->target;
  std::optional<Thumb> thumb(std::in_place, *stick, pixel);

  Ref<SceneObject> walker;
  Vec2 here = WalkerPosition(walker);
  Vec2 lastProgress = here;
  double stalled = 0;
  for (double walked = 0; walked < LONGEST_WALK && stalled < PATIENCE; walked += Runtime::SIMULATED_STEP) {
    const std::optional<Vec2> corner = NextCorner(here, goal());
    if (done() || !corner || (stalled > HALT && Distance(here, goal()) <= NEAR_ENOUGH)) break;
    // A stick that is hidden for a while lets go of the thumb.
    if (!stick || !stick->IsActiveInHierarchy()) {
      thumb.reset();
    } else {
      if (!thumb) thumb.emplace(*stick, pixel);
      thumb->Push(*corner - here);
    }
    Step();

    here = WalkerPosition(walker);
    stalled = Distance(here, lastProgress) < PROGRESS ? stalled + Runtime::SIMULATED_STEP : 0;
    if (stalled == 0) lastProgress = here;
  }

  const Vec2 wanted = goal();
  thumb.reset();
  Step(2);
  return wanted - here;
}

}  // namespace Playtest
