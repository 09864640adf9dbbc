/*
 * Tests bodies, trigger events and overlap queries against a running simulation. Walkers and doors
 * supply motion, while Witness components record enter and exit events as text for the tests to
 * take and compare. Tests that count events advance by exact fixed steps, and tests of visible
 * motion advance by frames. Transforms changed between steps must be picked up by the next step or
 * query.
 */
#include "MotionActors.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = Collider::Kind;

class Witness : public Component {
 public:
  // Hands over the record and empties it, so the next call returns just what happened since.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

  int stays = 0;
  Action<Ref<Collider>> onEnter;

 protected:
  void OnTriggerEnter(Ref<Collider> other) override {
    heard_.push_back("+" + other->Name());
    // Called after recording, so that events caused by the handler come later in the list.
    onEnter(other);
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  // Reads the name by way of the object, which therefore must still be reachable from the collider
  // during an exit.
  void OnTriggerExit(Ref<Collider> other) override { heard_.push_back("-" + other->GetObject()->Name()); }

 private:
  std::vector<std::string> heard_;
};

class PhysicsTest : public EngineTest {
 protected:
  static Ref<SceneObject> Pad(std::string name, Vec2 position, Vec2 size = Vec2{1}) {
    const auto pad = SceneObject::Create(std::move(name), nullptr, position);
    pad->Add<BoxCollider>(size, Kind::Trigger);
    return pad;
  }
  void FixedSteps(int count = 1) {
    // A frame as long as the fixed step makes frames and physics steps match, so stays can be
    // counted.
    for (int i = 0; i < count; ++i) runtime->Step(Time::FIXED_STEP);
  }
};

TEST_F(PhysicsTest, ABodyGlidesEvenlyAndSlidesAlongAWall) {
  const auto walker = MakeWalker({0, 0});
  MakeWall({{6, -50}, {7, 50}});
  walker->wanted = {3, 3};
  // The walker closes 30% of the gap to its wanted velocity per step, so a second is enough to
  // settle.
  RunFor(1);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = walker->Position().x;
    Step();
    // A speed of 3 gives 3 / 60 = 0.05 in each frame, with no jerks between physics steps.
    EXPECT_NEAR(walker->Position().x - before, 0.05f, 1e-3f);
  }
  RunFor(2);
  // The wall begins at x = 6 and the walker's radius is 0.5. Motion along y goes on.
  EXPECT_NEAR(walker->Position().x, 5.5f, 0.02f);
  EXPECT_GT(walker->Position().y, 9);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndMassSurvivesReshaping) {
  const auto object = SceneObject::Create("Ball");
  object->Add<CircleCollider>(1);
  const auto body = object->Add<Body>();
  body->SetMass(2);
  // Scale 0 leaves the circle without any area, and the mass of 2 must survive that as well.
  for (const float scale : {1.0f, 0.0f, 3.0f}) {
    object->SetLocalScale(scale);
    body->SetVelocity({0, 0});
    body->AddForce({100, 0});
    FixedSteps(3);
    // One step of 0.02 seconds gives 100 / 2 * 0.02 = 1. A force that lasted for all three steps
    // would give 3.
    EXPECT_FLOAT_EQ(body->Velocity().x, 1);
  }
}

TEST_F(PhysicsTest, AClosedDoorHoldsAFastWalker) {
  MakeDoor({0, 5});
  const auto walker = MakeWalker({0, 0});
  walker->wanted = {0, 10};
  EXPECT_FALSE(RunUntil([&] { return walker->Position().y > 5; }, 20));
  // The door may push back, but not fling the walker far: contact starts at about y = 4.2.
  EXPECT_GT(walker->Position().y, 3.5f);
}

TEST_F(PhysicsTest, AKnockBackStopsAtAWallButATeleportDoesNot) {
  MakeWall({{1, -10}, {1.2f, 10}});
  const auto object = MakeWalker({0, 0})->GetObject();
  Step(2);
  Tweens::LocalJump(object, {4, 0}, 1, 1, 0.4f);
  // With the wall's face at x = 1 and a radius of 0.5, the centre can get no further than 0.5,
  // though the jump aims at 4.
  EXPECT_FALSE(RunUntil([&] { return object->Position().x > 0.51f; }, 1));
  EXPECT_LT(Distance(object->Position(), {0.5f, 0}), 0.03f);

  const Vec2 clear = object->Position() - Vec2{4, 0};
  Tweens::LocalJump(object, clear, 1, 1, 0.4f);
  RunFor(1);
  EXPECT_LT(Distance(object->Position(), clear), 1e-3f);

  object->Get<Body>()->Teleport({0, 0});
  Step(2);
  object->Get<Body>()->Teleport({2, 0});
  Step(2);
  EXPECT_EQ(object->Position(), Vec2(2, 0));
  // A jump of 22 units in one go crosses the wall like a teleport, unlike the tween's small moves.
  object->SetPosition({-20, 0});
  Step(2);
  EXPECT_EQ(object->Position(), Vec2(-20, 0));
}

TEST_F(PhysicsTest, ANudgeInEveryFrameAddsToTheWalk) {
  const auto walker = MakeWalker({0, 0});
  walker->wanted = {3, 0};
  RunFor(1);
  const float start = walker->Position().x;
  for (int frame = 0; frame < 60; ++frame) {
    walker->GetObject()->SetPosition(walker->Position() - Vec2{1.0f / 60, 0});
    Step();
  }
  // Sixty nudges of 1/60 take 1 away from the 3 units walked in that second.
  EXPECT_NEAR(walker->Position().x - start, 2, 0.01f);
}

TEST_F(PhysicsTest, TriggersNoticeEachOtherAndFollowTheirTransforms) {
  const auto witness = Pad("Zone", {0, 0}, {4, 1})->Add<Witness>();
  const auto carrier = SceneObject::Create("Carrier", nullptr, {9, 0});
  const auto rider = Pad("Rider", {0, 0});
  // The rider keeps its local position, which puts it at x = 9, clear of the zone that ends at 2.
  rider->SetParent(carrier, false);
  const auto riderWitness = rider->Add<Witness>();
  FixedSteps();
  EXPECT_THAT(witness->Take(), IsEmpty());

  carrier->SetPosition({2, 0});
  FixedSteps(3);
  // A change of layer must not look like an exit and a new enter.
  rider->SetLayer(Layers::Named("Other"));
  FixedSteps();
  EXPECT_THAT(witness->Take(), ElementsAre("+Rider"));
  EXPECT_THAT(riderWitness->Take(), ElementsAre("+Zone"));
  // Three steps and one more while touching: the step that enters counts as a stay too.
  EXPECT_EQ(witness->stays, 4);

  for (const float scale : {0.0f, 1.0f}) {
    rider->SetLocalScale(scale);
    FixedSteps();
  }
  // Turned upright, the zone reaches just 0.5 to the side, while the rider begins at 1.5.
  witness->GetObject()->SetLocalRotation(90);
  FixedSteps();
  EXPECT_THAT(witness->Take(), ElementsAre("-Rider", "+Rider", "-Rider"));
}

TEST_F(PhysicsTest, ExitComesAtOnceWithAReadableCollider) {
  const auto witness = Pad("Zone", {0, 0})->Add<Witness>();
  const auto visitor = Pad("Visitor", {0, 0});
  const auto visitorWitness = visitor->Add<Witness>();
  FixedSteps();
  // No step follows before the check, so the exits must be delivered inside this call.
  visitor->SetActive(false);
  EXPECT_THAT(witness->Take(), ElementsAre("+Visitor", "-Visitor"));
  EXPECT_THAT(visitorWitness->Take(), ElementsAre("+Zone", "-Zone"));

  visitor->SetActive(true);
  FixedSteps();
  DestroyImmediate(visitor);
  // A further step shows that the exit is not reported a second time.
  FixedSteps();
  EXPECT_THAT(witness->Take(), ElementsAre("+Visitor", "-Visitor"));
}

TEST_F(PhysicsTest, AHookMayDestroyWhatIsStillToBeDelivered) {
  const auto witness = Pad("Zone", {0, 0}, {9, 9})->Add<Witness>();
  const auto first = Pad("First", {3, 0});
  const auto second = Pad("Second", {-3, 0});
  Pad("Third", {0, 0});
  // Runs while Second's enter is still waiting. That event must be dropped, whereas First's exit
  // and Third's enter still arrive.
  witness->onEnter = [&](Ref<Collider>) {
    DestroyImmediate(first);
    DestroyImmediate(second);
  };
  FixedSteps(2);
  EXPECT_THAT(witness->Take(), ElementsAre("+First", "-First", "+Third"));
}

TEST_F(PhysicsTest, ASensorInformsOnlyItsListener) {
  const auto character = MakeWalker({0, 0})->GetObject();
  const auto controller = character->Add<Witness>();
  const auto detector = character->Add<Witness>();
  // Scaled by 0.5, the sensor reaches 2 in the world. It touches the pad, which begins at 1.5,
  // while the solid circle of 0.5 does not.
  const auto sensor = character->Add<CircleCollider>(4, Kind::Sensor);
  sensor->SetListener(detector);
  const auto pad = Pad("Pad", {2, 0})->Add<Witness>();
  FixedSteps();
  EXPECT_THAT(detector->Take(), ElementsAre("+Pad"));
  EXPECT_THAT(controller->Take(), IsEmpty());
  EXPECT_THAT(pad->Take(), IsEmpty());
  // This circle lies within the sensor but outside the solid circle, so queries must skip sensors.
  EXPECT_THAT(Physics::OverlapCircle({-1.5f, 0}, 0.5f), IsEmpty());

  // Now the solid circle touches the pad, which the controller and the pad hear. The sensor's
  // contact merely continues, so its listener hears nothing new.
  character->SetPosition({2, 0});
  FixedSteps();
  EXPECT_THAT(detector->Take(), IsEmpty());
  EXPECT_THAT(controller->Take(), ElementsAre("+Pad"));
  EXPECT_THAT(pad->Take(), ElementsAre("+Walker"));
}

TEST_F(PhysicsTest, QueriesAreCurrentFilteredAndOrdered) {
  const auto far = Pad("Far", {2, 0}), left = Pad("Left", {-1, 0}), right = Pad("Right", {9, 0});
  // Its nearest corner, (2.4, 2.4), is 3.4 away, so it is outside the circle although their
  // bounding boxes overlap.
  Pad("Corner", {2.9f, 2.9f});
  // Moved without a step, so the query must read the current transform.
  right->SetPosition({1, 0});
  far->SetLayer(Layers::Named("Loot"));
  const auto names = [](LayerMask layers) {
    std::vector<std::string> found;
    for (const auto& collider : Physics::OverlapCircle({0, 0}, 3, layers)) found.push_back(collider->Name());
    return found;
  };
  // Nearest first, and the two at equal distance in order of creation. Far was created first but
  // comes last.
  EXPECT_THAT(names(LayerMask::All()), ElementsAre("Left", "Right", "Far"));
  EXPECT_THAT(names(LayerMask::Of({"Loot"})), ElementsAre("Far"));
}

}  // namespace
}  // namespace Engine
