#include "engine/physics/Body.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

constexpr float MIN_MASS = 1e-4f;

// The share of its drift that a driven body sheds in a second. A steady force holds it against a speed of
// force / (mass * DRIFT_DAMPING).
constexpr float DRIFT_DAMPING = 10;

}  // namespace

void Body::OnEnable() {
  Teleport(Position());
  stepped_ = false;
  body_ = PhysicsWorld::Current().Add(*this);
  ApplyMass();
}

void Body::OnDisable() {
  PhysicsWorld::Current().Remove(*this);
  body_ = nullptr;
  force_ = drift_ = Vec2{0};
  drive_.reset();
}

void Body::SetMass(float mass) {
  mass_ = std::max(mass, MIN_MASS);
  ApplyMass();
}

void Body::ApplyMass() {
  const b2MassData mass{mass_, b2Vec2_zero, 0};
  if (body_) body_->SetMassData(&mass);
}

void Body::Teleport(Vec2 position) {
  Self().SetPosition(position);
  previous_ = current_ = shown_ = Self().Position();
}

Vec2 Body::SimulatedPosition() const { return body_ ? Position() + (current_ - shown_) : Position(); }

void Body::FollowScriptedMove() {
  const Vec2 written = Self().Position();
  if (written == shown_) return;
  if (!stepped_ || Distance(written, shown_) > MAX_SWEEP) return Teleport(written);

  // A body in motion keeps its lead over the object, or a nudge in every frame would slow it down.
  if (velocity_ == Vec2{0}) previous_ = current_ = shown_;
  const Vec2 wanted = written - shown_;
  const Vec2 allowed = PhysicsWorld::Current().Sweep(*this, current_, wanted);
  previous_ += allowed;
  current_ += allowed;
  if (allowed != wanted) Self().SetPosition(shown_ + allowed);
  shown_ = Self().Position();
}

void Body::BeginStep(float seconds) {
  const Vec2 kick = std::exchange(force_, Vec2{0}) / mass_ * seconds;
  drift_ = drive_ ? drift_ * Clamp01(1 - DRIFT_DAMPING * seconds) + kick : Vec2{0};
  velocity_ = drive_ ? *drive_ + drift_ : velocity_ + kick;
  drive_.reset();

  if (current_ != FromB2(body_->GetPosition())) body_->SetTransform(ToB2(current_), 0);
  body_->SetLinearVelocity(ToB2(velocity_));
}

void Body::EndStep() {
  previous_ = std::exchange(current_, FromB2(body_->GetPosition()));
  velocity_ = FromB2(body_->GetLinearVelocity());
  stepped_ = true;
  ShowAt(1);
}

void Body::ShowAt(float fractionOfStep) {
  const Vec2 position = Lerp(previous_, current_, fractionOfStep);
  if (position == shown_) return;
  Self().SetPosition(position);
  shown_ = Self().Position();
}

}  // namespace Engine
