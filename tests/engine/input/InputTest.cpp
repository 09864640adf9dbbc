/*
 * Checks how pushed key and pointer events become per-frame input state. Events wait in a queue
 * until Step, after which held keys, presses and axes can be read for that frame.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressCountsForOneFrameEvenWhenItIsBriefOrRepeats) {
  // E goes down and up within one frame and must still count as pressed.
  for (const KeyInput& key : {KeyInput{Key::E}, {Key::E, false}, {Key::D}, {Key::Down}}) Input::Push(key);
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::E));
  EXPECT_EQ(Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")), Vec2(1, -1));

  // D was never released, so this is a repeat and no new press. Left then cancels D on the axis.
  Input::Push(KeyInput{Key::D});
  Input::Push(KeyInput{Key::Left});
  Step();
  EXPECT_FALSE(Input::WasKeyPressed(Key::E) || Input::WasKeyPressed(Key::D));
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, MutesNestAndHideOnlyTheGamesKeys) {
  Input::MuteKeys();
  Input::MuteKeys();
  Input::Push(KeyInput{Key::W});
  Step();
  EXPECT_EQ(Input::FrameEvents().size(), 1u);
  // Two mutes need two unmutes, so W stays hidden after the first.
  Input::UnmuteKeys();
  EXPECT_FALSE(Input::IsKeyHeld(Key::W));
  Input::UnmuteKeys();
  EXPECT_TRUE(Input::IsKeyHeld(Key::W));
  EXPECT_FALSE(Input::WasKeyPressed(Key::W));
}

TEST_F(InputTest, ReleasingAllLetsGoOfKeysAndCancelsPressedPointers) {
  using enum PointerInput::Phase;
  // Pointer 1 is up again and -1 has merely moved, which leaves pointer 2 as the one to cancel.
  for (const PointerInput& pointer : {PointerInput{1, Down}, {2, Down}, {1, Up}, {-1, Move}}) Input::Push(pointer);
  Step();
  Input::Push(KeyInput{Key::W});
  Input::ReleaseAll();
  Step();
  EXPECT_FALSE(Input::IsKeyHeld(Key::W));
  ASSERT_EQ(Input::FrameEvents().size(), 3u);
  const auto cancelled = std::get<PointerInput>(Input::FrameEvents().back());
  EXPECT_EQ(cancelled.id, 2);
  EXPECT_EQ(cancelled.phase, Cancel);
}

}  // namespace
}  // namespace Engine
