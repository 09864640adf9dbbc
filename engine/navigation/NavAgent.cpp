#include "engine/navigation/NavAgent.h"

#include "engine/core/PerRun.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Route.h"
#include "engine/physics/Body.h"

namespace Engine {
namespace {

constexpr float ARRIVAL_TOLERANCE = 0.01f;
constexpr float HALT_SHARE = 0.8f;  // Of the stopping distance, so that the agent rests well inside it.
constexpr float LOOK_AHEAD_SECONDS = 0.5f;
constexpr float MAX_SIDESTEP = 1.5f;  // Sideways for each unit forwards. Being finite, it cannot stall an agent.

}  // namespace

// The enabled agents, in the order in which they joined.
struct Crowd {
  static void Walk(float seconds, bool withBodies) {
    if (seconds <= 0) return;
    for (NavAgent* agent : PerRun<Crowd>().agents) {
      if (!agent->route_ || agent->stopped_) continue;
      Body* body = agent->Get<Body>().Get();
      if (body && !body->IsEnabled()) body = nullptr;
      if (withBodies == (body != nullptr)) agent->Walk(seconds, body);
    }
  }

  std::vector<NavAgent*> agents;
};

void Navigation::Update(float seconds) { Crowd::Walk(seconds, false); }
void Navigation::DriveBodies(float seconds) { Crowd::Walk(seconds, true); }

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
  PerRun<Crowd>().agents.push_back(this);
  const auto nearest = Navigation::NearestPoint(Position(), Route::SNAP_DISTANCE);
  if (nearest && *nearest != Position()) Self().SetPosition(*nearest);
}

void NavAgent::OnDisable() {
  std::erase(PerRun<Crowd>().agents, this);
  ResetPath();
}

bool NavAgent::SetDestination(Vec2 destination) {
  auto route = IsActiveAndEnabled() ? Route::Plan(Position(), destination) : nullptr;
  if (!route) return false;
  route_ = std::move(route);
  return true;
}

void NavAgent::ResetPath() {
  route_.reset();
  Halt();
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  if (stopped) Halt();
}

// Nothing slows a body down, so it would glide on at the last velocity that it was given.
void NavAgent::Halt() {
  if (std::exchange(velocity_, Vec2{0}) == Vec2{0}) return;
  if (const Ref<Body> body = Get<Body>()) body->Drive(Vec2{0});
}

bool NavAgent::IsOnSurface() const {
  return IsActiveAndEnabled() && Navigation::NearestPoint(Position(), Route::SNAP_DISTANCE);
}

float NavAgent::RemainingDistance() const { return route_ ? route_->LengthFrom(Position()) : 0; }

void NavAgent::Walk(float seconds, Body* body) {
  const Vec2 position = body ? body->SimulatedPosition() : Position();
  const float distanceToHalt = KeepRoute(position) ? route_->LengthFrom(position) - HALT_SHARE * stoppingDistance : 0;
  if (distanceToHalt <= ARRIVAL_TOLERANCE) {
    ResetPath();
    if (body) body->Drive(Vec2{0});
    return;
  }

  const Vec2 heading = route_->Heading(position);
  velocity_ = (avoidsOthers ? AvoidOthers(heading) : heading) * Pace(heading, distanceToHalt, seconds);
  if (body && avoidsOthers && MustGiveWay()) velocity_ = Vec2{0};

  if (body) return body->Drive(velocity_);
  route_->MoveStart(route_->Start() + velocity_ * seconds);
  Self().SetPosition(route_->Start());
}

// Brings the route up to date with whatever moved the object; false when there is no way on from here.
bool NavAgent::KeepRoute(Vec2 position) {
  // Turning back is a sign that the route holds a corner which has been passed.
  if (!route_->Follow(position) || glm::dot(velocity_, route_->Heading(position)) < 0)
    route_ = Route::Plan(position, route_->End());
  return HasPath();
}

float NavAgent::Pace(Vec2 heading, float distanceToHalt, float seconds) const {
  // The heading changes at once, at the price of the more speed the sharper the turn.
  const float turn = glm::dot(Normalized(velocity_), heading);
  const float kept = Length(velocity_) * Clamp01(1 + turn);
  const float braking = std::sqrt(2 * std::max(acceleration, 0.0f) * distanceToHalt);
  return std::max(std::min({speed, kept + acceleration * seconds, braking, distanceToHalt / seconds}), 0.0f);
}

// Bodies that press against each other can wedge for good, so the one that joined later lets itself be pushed aside.
bool NavAgent::MustGiveWay() const {
  for (const NavAgent* other : PerRun<Crowd>().agents) {
    if (other == this) break;
    const Vec2 offset = other->Self().Position() - Self().Position();
    const bool opposed = glm::dot(velocity_, offset) > 0 && glm::dot(other->velocity_, offset) < 0;
    if (opposed && Length(offset) < radius + other->radius && other->Get<Body>()) return true;
  }
  return false;
}

// Bends the heading away from agents that are in the way before the next corner.
Vec2 NavAgent::AvoidOthers(Vec2 heading) const {
  const Vec2 position = Self().Position();
  const Vec2 left = Perpendicular(heading);
  const float toCorner = Distance(position, route_->Corners().front());
  float sidestep = 0;
  for (const NavAgent* other : PerRun<Crowd>().agents) {
    const Vec2 offset = other->Self().Position() - position;
    const float ahead = glm::dot(offset, heading);
    const float beside = glm::dot(offset, left);
    const float room = radius + other->radius;
    const float horizon = std::min(room + speed * LOOK_AHEAD_SECONDS, toCorner);
    if (other == this || ahead <= 0 || ahead >= horizon || std::abs(beside) >= room) continue;
    // Two that meet head-on both keep right.
    const float urgency = std::sqrt((1 - ahead / horizon) * (1 - std::abs(beside) / room));
    sidestep += beside < 0 ? urgency : -urgency;
  }
  return Normalized(heading + left * MAX_SIDESTEP * std::clamp(sidestep, -1.0f, 1.0f));
}

}  // namespace Engine
