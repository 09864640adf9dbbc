/*
 * Tests path queries and agents that walk on a navigation surface, with and without a physics
 * body. MakeMap gives the same walls to the colliders and to the surface, so planned paths and
 * physical obstacles agree. Agents get a destination, time is advanced, and positions are
 * compared. Doors are not part of the surface, so agents plan straight through them and physics
 * has to hold them back.
 */
#include "../physics/MotionActors.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public EngineTest {
 protected:
  static void MakeMap(const std::vector<Rect>& walls) {
    for (const Rect& wall : walls) MakeWall(wall);
    // The tests expect paths to stay 0.5 away from walls: a wall edge at y = 4.7 leaves walkable
    // ground up to about 4.2.
    SceneObject::Create("Ground")->Add<NavSurface>(Rect{{-30, -25}, {30, 25}}, walls, 0.5f);
  }
  // Along y = 5, with a gap 3 wide around x = 0.
  static std::vector<Rect> WallWithDoorway() { return {{{-30, 4.7f}, {-1.5f, 5.3f}}, {{1.5f, 4.7f}, {30, 5.3f}}}; }

  // Eight rooms with doorways, facing a street with scattered props.
  static std::vector<Rect> Town() {
    std::vector<Rect> walls;
    for (const float side : {-1.0f, 1.0f}) {
      for (const float x : {-21.0f, -7.0f, 7.0f, 21.0f}) {
        for (const float edge : {-1.0f, 1.0f}) {
          walls.push_back(Rect::Around({x + 5.5f * edge, 15 * side}, {0.5f, 14}));
          // Two front pieces, 4 wide and centred 3.5 to either side, cover 1.5 to 5.5 from the
          // middle of the room and leave a doorway 3 wide.
          walls.push_back(Rect::Around({x + 3.5f * edge, 8 * side}, {4, 0.5f}));
        }
        walls.push_back(Rect::Around({x, 22 * side}, {11, 0.5f}));
        // Draws from Random, so a repeatable town needs the seed set before this runs.
        walls.push_back(Rect::Around({x + Random::Range(-4.0f, 4.0f), 3 * side}, {1, 1}));
      }
    }
    return walls;
  }

  static Ref<NavAgent> MakeAgent(Vec2 position, bool withBody) {
    const auto object = withBody ? MakeWalker(position)->GetObject() : SceneObject::Create("Agent", nullptr, position);
    return object->Add<NavAgent>();
  }
  // An agent drops its path when it arrives, so having none is taken as arrival. Call it after a
  // destination was accepted, or it succeeds at once.
  bool Arrives(Ref<NavAgent> agent, double seconds) {
    return RunUntil([&] { return !agent->HasPath(); }, seconds);
  }
};

TEST_F(NavigationTest, AnswersQuestionsAboutTheSurface) {
  // No surface exists yet, so there is no nearest point even with a wide search.
  EXPECT_FALSE(Navigation::NearestPoint({0, 0}, 5));
  std::vector<Rect> walls = WallWithDoorway();
  // This wall spans the full width of the surface and cuts off everything above it.
  walls.push_back({{-30, 15}, {30, 16}});
  MakeMap(walls);

  EXPECT_EQ(Navigation::NearestPoint({3, 1}, 0.1f), Vec2(3, 1));
  // The point is in the middle of a wall 0.6 thick. Walkable ground is 0.3 + 0.5 = 0.8 away,
  // beyond the search radius of 0.5.
  EXPECT_FALSE(Navigation::NearestPoint({10, 5}, 0.5f));
  EXPECT_NEAR(Navigation::NearestPoint({10, 4.8f}, 1).value().y, 4.1f, 0.11f);

  EXPECT_EQ(Navigation::FindPath({-25, -20}, {25, 0}).size(), 2u);
  const std::vector<Vec2> around = Navigation::FindPath({10, 0}, {10, 10});
  // Start, two corners at the near and far side of the doorway, and end. The first corner is the
  // wall's end (1.5, 4.7) moved by 0.5 on both axes.
  ASSERT_EQ(around.size(), 4u);
  EXPECT_LT(Distance(around[1], {1, 4.2f}), 0.3f);
  EXPECT_TRUE(Navigation::HasCompletePath({10, 0}, {10, 10}));
  EXPECT_FALSE(Navigation::HasCompletePath({10, 0}, {10, 20}));
}

TEST_F(NavigationTest, WalksAroundAWallOnceAtItsOwnSpeed) {
  MakeMap(WallWithDoorway());
  for (const bool withBody : {false, true}) {
    const auto agent = MakeAgent({10, 0}, withBody);
    // The walker pulls the other way in each fixed step, and the agent must still keep to its own
    // speed.
    if (withBody) agent->Get<Walker>()->wanted = {-9, 0};
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({10, 10}));
    // Two slanted legs of about 9.9 and 1.6 through the doorway make roughly 21.5.
    EXPECT_NEAR(agent->RemainingDistance(), 21.7f, 0.3f);

    RunFor(1);
    // Measured after a second of speeding up. At most 8 units are covered by the end, less than
    // the first leg of 9.9, so the straight distance equals the distance walked.
    const Vec2 before = agent->Position();
    RunFor(1);
    EXPECT_NEAR(Distance(agent->Position(), before), 4, 0.05f);
    EXPECT_TRUE(Arrives(agent, 5));
    EXPECT_LT(Distance(agent->Position(), {10, 10}), 0.5f);
    EXPECT_EQ(agent->Velocity(), Vec2{0});
    DestroyImmediate(agent->GetObject());
  }
}

TEST_F(NavigationTest, SnapsWhenEnabledAndOtherwiseLeavesItsObjectAlone) {
  MakeMap(WallWithDoorway());
  const auto agent = MakeAgent({10, 4.8f}, false);
  EXPECT_LT(agent->Position().y, 4.21f);
  EXPECT_FALSE(agent->SetDestination({99, 0}));

  const std::function<void()> halts[] = {[&] { agent->ResetPath(); }, [&] { agent->SetStopped(true); },
                                         [&] { agent->SetEnabled(false); }};
  // Disabling must be the last halt, because the loop lifts a stop but never enables the agent
  // again. The refusal after the loop relies on that too.
  for (const auto& halt : halts) {
    agent->SetStopped(false);
    ASSERT_TRUE(agent->SetDestination({-20, -20}));
    RunFor(1);
    halt();
    // The target is inside the wall, so an agent that still corrected its position would pull the
    // object out.
    Tweens::Move(agent->GetObject(), {10, 5}, 0.5f);
    RunFor(1);
    EXPECT_EQ(agent->Position(), Vec2(10, 5));
  }
  EXPECT_FALSE(agent->SetDestination({0, 0}));
}

TEST_F(NavigationTest, AHaltedAgentsBodyDoesNotGlideOn) {
  MakeMap({});
  const std::function<void(NavAgent&)> halts[] = {&NavAgent::ResetPath,
                                                  [](NavAgent& agent) { agent.SetStopped(true); }};
  for (const auto& halt : halts) {
    const auto agent = MakeAgent({0, 0}, false);
    agent->GetObject()->Add<Body>();
    agent->SetDestination({20, 0});
    RunFor(1);
    halt(*agent);
    const Vec2 haltedAt = agent->Position();
    RunFor(1);
    EXPECT_LT(Distance(agent->Position(), haltedAt), 0.1f);
    DestroyImmediate(agent->GetObject());
  }
}

TEST_F(NavigationTest, ADisplacedAgentPlansAnew) {
  MakeMap(WallWithDoorway());
  const auto agent = MakeAgent({10, 10}, true);
  agent->SetDestination({20, 10});
  RunFor(0.5);
  // Puts the agent on the other side of the wall, where its old straight path would lead into the
  // wall instead of through the doorway.
  agent->Get<Body>()->Teleport({10, 0});
  EXPECT_TRUE(Arrives(agent, 15));
  EXPECT_LT(Distance(agent->Position(), {20, 10}), 0.1f);
}

TEST_F(NavigationTest, AClosedDoorHoldsAFastAgent) {
  MakeMap(WallWithDoorway());
  // The door fills the gap but is unknown to the surface, so the path runs through it and its push
  // alone holds the agent.
  MakeDoor({0, 5});
  const auto agent = MakeAgent({0, -10}, true);
  agent->speed = 12;
  agent->acceleration = 12;
  agent->SetDestination({0, 20});
  EXPECT_FALSE(RunUntil([&] { return agent->Position().y > 5; }, 20));
  DestroyImmediate(FindObject("Door"));
  EXPECT_TRUE(Arrives(agent, 5));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
  MakeMap({});
  const auto east = MakeAgent({-5, 0}, false), west = MakeAgent({5, 0}, false);
  east->SetDestination({5, 0});
  west->SetDestination({-5, 0});
  // Both walk on the same line, so they must swerve to stay 0.8 apart, and must also arrive within
  // the four seconds.
  EXPECT_FALSE(RunUntil([&] { return Distance(east->Position(), west->Position()) < 0.8f; }, 4));
  EXPECT_FALSE(east->HasPath() || west->HasPath());
}

TEST_F(NavigationTest, EveryoneInACrowdArrivesAndTwoRunsAgree) {
  const auto run = [&] {
    // A fresh run and then the seed, before the town is built, give both runs the same start.
    Restart();
    Random::Seed(7);
    MakeMap(Town());
    std::vector<Ref<NavAgent>> agents;
    for (int i = 0; i < 20; ++i) agents.push_back(MakeAgent({2 * i - 20, 0}, i < 8));

    std::vector<Vec2> ends;
    for (const Vec2& room : {Vec2{-21, 15}, Vec2{7, -15}, Vec2{21, 15}}) {
      // Those with bodies get places of their own; the others share one.
      const auto goal = [&](int i) { return room + (i < 8 ? Vec2{i % 4 * 2 - 3, i / 4 * 6 - 3} : Vec2{0}); };
      for (int i = 0; i < 20; ++i) agents[i]->SetDestination(goal(i));
      std::vector<bool> arrived(20);
      const auto allArrived = [&] {
        // Arrival is remembered, since the twelve agents that share one goal cannot all stay on
        // it.
        for (int i = 0; i < 20; ++i) arrived[i] = arrived[i] || Distance(agents[i]->Position(), goal(i)) < 0.1f;
        return std::ranges::count(arrived, false) == 0;
      };
      EXPECT_TRUE(RunUntil(allArrived, 30));
      for (const auto& agent : agents) ends.push_back(agent->Position());
    }
    return ends;
  };
  // Compares 60 end positions exactly, 20 agents in three rooms, so any dependence on unordered
  // data or real time would show.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Engine
