#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {

// Blends its body's velocity towards the wanted one in each step, as a character does.
class Walker : public Component {
 public:
  Vec2 wanted{0};

 protected:
  void OnFixedUpdate() override { Get<Body>()->SetVelocity(Lerp(Get<Body>()->Velocity(), wanted, 0.3f)); }
};

// Pushes whoever touches it back to the side they came from.
class PushingDoor : public Component {
 protected:
  void OnTriggerEnter(Ref<Collider> other) override { OnTriggerStay(other); }
  void OnTriggerStay(Ref<Collider> other) override {
    if (const auto body = other->Get<Body>()) body->AddForce({0, other->Position().y > Position().y ? 150 : -150});
  }
};

// Its solid circle has a radius of 0.5 in the world.
inline Ref<Walker> MakeWalker(Vec2 position) {
  const auto object = SceneObject::Create("Walker", nullptr, position);
  object->SetLocalScale(0.5f);
  object->Add<Body>();
  object->Add<CircleCollider>(1);
  return object->Add<Walker>();
}

inline void MakeWall(Rect rect) { SceneObject::Create("Wall", nullptr, rect.Centre())->Add<BoxCollider>(rect.Size()); }

inline void MakeDoor(Vec2 position) {
  const auto door = SceneObject::Create("Door", nullptr, position);
  door->Add<BoxCollider>(Vec2{3, 0.6f}, Collider::Kind::Trigger);
  door->Add<PushingDoor>();
}

}  // namespace Engine
