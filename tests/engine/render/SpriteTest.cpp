/*
 * Checks sprites, overlays, the raster cache, camera following and particles by the pixels they
 * leave in a frame. Most tests change the scene, capture a frame and compare counts that follow
 * from 100 pixels per unit. Captures give finished pictures at once, while the display callback
 * receives draw lists that may still use a coarser raster.
 */
#include <thread>

#include "DrawingTest.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/raster/DrawList.h"

namespace Engine {
namespace {

using namespace Colors;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::HasSubstr;
using ::testing::Lt;

TEST_F(DrawingTest, SortsByLayerThenHeightThenOrderAndKeepsGroupsTogether) {
  // The centre of the screen is the world's origin, which the squares in this test overlap, so
  // this pixel shows whichever is drawn last.
  const auto top = [] { return Graphics::CaptureFrame().At(100, 100); };
  const auto low = Show("square", Red, {0, -0.1f});
  const auto high = Show("square", Green, {0, 0.1f});
  // Height decides before order: red lies lower and stays in front in spite of green's 5.
  high->sortingOrder = 5;
  EXPECT_EQ(top(), Red);

  const auto thief = SceneObject::Create("Thief", nullptr, {0, -0.2f});
  const auto carried = Show("square", Blue, {0, 0.5f}, thief);
  EXPECT_EQ(top(), Red);
  // With the group, the children sort at the thief's height of -0.2, in front of red at -0.1.
  // Without it blue sorts by its own height and stays behind.
  thief->Add<SortingGroup>();
  Show("square", Cyan, {0, 0}, thief)->sortingOrder = -1;
  EXPECT_EQ(top(), Blue);

  // The layer outranks both height and groups.
  high->sortingLayer = SortingLayer::Effects;
  EXPECT_EQ(top(), Green);
  high->SetEnabled(false);
  DestroyImmediate(thief);
  EXPECT_EQ(top(), Red);
}

TEST_F(DrawingTest, PlacesFlipsAndSlicesAboutThePivot) {
  // The red corner marks the upper left of the picture, so a flip or a stretched corner shows in
  // the pixels.
  AddPicture("flag", R"(<rect width="100" height="100" fill="#00f"/><rect width="20" height="20" fill="#f00"/>)",
             R"(width="100" height="100" data-pivot="0 0" data-slice="30 30 30 30")");
  const auto flag = Show("flag");
  // The pivot is the lower left corner and sits at pixel (100, 100), so the picture fills x 100 to
  // 200 and y 0 to 100, with red at x 100 to 120. Flipped about the pivot, red moves to x 80 to
  // 100.
  EXPECT_EQ(Graphics::CaptureFrame().At(110, 10), Red);
  flag->flipX = true;
  EXPECT_EQ(Graphics::CaptureFrame().At(90, 10), Red);

  flag->mode = SpriteRenderer::Mode::Sliced;
  flag->size = {1.8f, 0.7f};
  // Still flipped, the sprite reaches 180 pixels to the left of its pivot. Moving the pivot to x =
  // 190 keeps it on the screen, from 10 to 190.
  flag->GetObject()->SetPosition({0.9f, 0});
  // The red mark lies within the 30 pixel border, which slicing does not stretch.
  EXPECT_EQ(Count(Red), 20 * 20);
  EXPECT_EQ(Count(Blue), 180 * 70 - 20 * 20);
}

TEST_F(DrawingTest, TilesMeetWithoutGapsOrOverlapsAndEdgesHaveNoFringe) {
  AddPicture("tile", R"(<rect width="37" height="23" fill="#fff"/>)", R"(width="37" height="23")");
  // Half transparent white over black gives 0x808080. A gap would be darker and an overlap
  // brighter, so one wrong pixel changes the count.
  const auto ground = Show("tile", White.WithAlpha(0.5f));
  ground->mode = SpriteRenderer::Mode::Tiled;
  ground->size = Vec2{500};
  // About 73 pixels per unit, so tile edges fall between whole pixels.
  camera->orthographicSize = 1.37f;
  for (int i = 0; i < 8; ++i) {
    camera->GetObject()->SetPosition({i * 7.313f, i * -3.177f});
    EXPECT_EQ(Count(Color::Rgb(0x808080)), 200 * 200) << i;
  }

  camera->background = White;
  // White on white must vanish: a dark fringe along the turned, shifted edge would lower the
  // count.
  Show("disc", White, camera->Position() + 0.003f)->GetObject()->SetRotation(33);
  EXPECT_EQ(Count(White), 200 * 200);
}

TEST_F(DrawingTest, ClipsNestAndACameraTextureHoldsOnlyTheWorld) {
  Show("square", Red);
  Graphics::OnDrawOverlay().Add([](Painter& painter) {
    painter.PushClip({}, {{0, 0}, {30, 30}});
    // The clips intersect: x 20 to 30 and y 10 to 30 remain, which is 10 x 20 pixels.
    painter.PushClip({}, {{20, 10}, {90, 90}});
    painter.FillRect({}, {{0, 0}, {200, 200}}, Green);
    painter.PopClip();
    painter.PopClip();
    // Lies outside both clips, so it shows only after both have been popped, and then just the 10
    // x 10 pixels that are on the screen.
    painter.FillRect({}, {{190, 190}, {300, 300}}, Blue);
  });
  EXPECT_EQ(Count(Green), 10 * 20);
  // Overlay coordinates count up from the bottom and image rows down from the top, so row 180 is
  // height 19 to 20.
  EXPECT_EQ(Graphics::CaptureFrame().At(25, 180), Green);
  EXPECT_EQ(Count(Blue), 10 * 10);

  // The view is still 2 units high, now over 40 pixels, so the square shrinks to 20 x 20. The
  // overlay's green and blue are absent.
  const Texture snapshot = camera->RenderToTexture({80, 40});
  EXPECT_EQ(Count(snapshot, Red), 20 * 20);
  EXPECT_EQ(Count(snapshot, Black), 80 * 40 - 20 * 20);
  snapshot.SavePng(options.dataDirectory / "shot.png");
  EXPECT_EQ(Texture::Decode(Assets::Read("shot.png")).value().rgba, snapshot.rgba);
  EXPECT_FALSE(Texture::Decode("not a picture"));
}

TEST_F(DrawingTest, ABrokenPictureIsReportedOnceByNameAndTheRestIsDrawn) {
  AddPicture("sizeless", "", R"(width="wide")");
  Storage::WriteFile(options.dataDirectory / "art/cut.svg", R"(<svg width="9" height="9"><rect)");
  // The repeated name and the second frame captured below must not add further faults.
  for (const char* name : {"missing", "sizeless", "cut", "missing"}) Show(name);
  Show("square", Red);
  Graphics::CaptureFrame();
  EXPECT_EQ(Count(Red), 100 * 100);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("missing.svg"), HasSubstr("sizeless.svg"), HasSubstr("cut.svg")));
}

TEST_F(DrawingTest, RasterisesOnlyWhatIsSeenAndNotAgainForEachStepOfATween) {
  const auto disc = Show("disc")->GetObject();
  // Far outside the view, so it never adds to the raster count.
  Show("square", White, {50, 0});
  Step();
  Graphics::DrawFrame();
  EXPECT_EQ(RastersMade(), 0);

  const auto drawAt = [&](Vec2 scale) {
    disc->SetLocalScale(scale);
    Step();
    Graphics::CaptureFrame();
  };
  // The scale swings between 0.8 and 1.2, with x and y in opposition. One raster is stretched for
  // the whole movement.
  for (int i = 0; i < 40; ++i) drawAt(1.0f + Vec2{0.2f, -0.2f} * std::sin(i * 0.4f));
  EXPECT_EQ(RastersMade(), 1);

  // Three frames at the same scale count as rest, and that costs exactly one new raster.
  for (int i = 0; i < 3; ++i) drawAt(Vec2{1.2f});
  EXPECT_EQ(RastersMade(), 2) << "A picture that rests stretched gets a sharper raster";
}

TEST_F(DrawingTest, AWindowShowsAPictureBlurredUntilItsSharpRasterIsPaintedButACaptureWaits) {
  int redInWindow = 0;
  Graphics::SetDisplay([&](const DrawList& frame) { redInWindow = Count(Rasterize(frame).ToTexture(), Red); });
  AddPicture("half", R"(<rect width="50" height="100" fill="#f00"/>)", R"(width="100" height="100")");
  const auto half = Show("half")->GetObject();
  const auto drawAt = [&](float scale) {
    half->SetLocalScale(scale);
    Step();
    Graphics::DrawFrame();
    return redInWindow;
  };
  EXPECT_GT(drawAt(0.1f), 0) << "The first raster has no stand-in";
  // The raster made for a tenth of the size is stretched tenfold, so its blurred edge leaves fewer
  // than 5000 pure red pixels.
  EXPECT_THAT(drawAt(1), AllOf(Gt(0), Lt(50 * 100)));
  // Draws again on each turn until the sharp raster arrives, and gives up after about ten seconds
  // of waiting.
  for (int i = 0; i < 5000 && drawAt(1) < 50 * 100; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(redInWindow, 50 * 100);

  half->SetLocalScale(2);
  // At scale 2 the picture covers the screen and its left half is red. A capture has the sharp
  // raster at the first attempt.
  EXPECT_EQ(Count(Red), 100 * 200);
  // The callback refers to a local variable of this test, so it must be gone before the test
  // returns.
  Graphics::SetDisplay(nullptr);
}

TEST_F(DrawingTest, MemoryStaysBoundedAndDroppedRastersComeBack) {
  const auto square = Show("square", Red, {0, -0.1f});
  EXPECT_EQ(Count(Red), 100 * 100);
  square->SetEnabled(false);

  for (int i = 0; i < 16; ++i) {
    const std::string name = "wall" + std::to_string(i);
    // At four bytes a pixel one wall takes 7.84 million bytes and sixteen take about 125 million,
    // more than the limit of 104 MiB, so older rasters have to go.
    AddPicture(name, "", R"(width="1400" height="1400")");
    const auto wall = Show(name);
    Graphics::CaptureFrame();
    wall->SetEnabled(false);
  }
  const int64_t made = RastersMade();
  square->SetEnabled(true);
  EXPECT_EQ(Count(Red), 100 * 100);
  // The square's raster was among those dropped, and it is painted again just once.
  EXPECT_EQ(RastersMade(), made + 1);
  EXPECT_LT(PerRun<RasterCache>().GetAtlas().Bytes(), size_t{104} << 20);
}

TEST_F(DrawingTest, TheCameraFollowsLivingTargetsWithinItsBounds) {
  const auto follow = camera->GetObject()->Add<CameraFollow>();
  const auto hero = SceneObject::Create("Hero", nullptr, {4, 2});
  follow->AddTarget(hero);
  // The first target is centred at once, without a step.
  EXPECT_EQ(camera->WorldToScreen({4, 2}), Vec2(100, 100));
  EXPECT_EQ(camera->ScreenToWorld({200, 0}), Vec2(5, 1));

  const auto pet = SceneObject::Create("Pet", nullptr, {8, 2});
  follow->AddTarget(pet);
  follow->offsetY = 1;
  Step();
  // The aim is now the midpoint of both targets raised by 1, which is (6, 3). One step covers just
  // part of the way.
  EXPECT_GT(camera->Position().x, 4);
  EXPECT_LT(camera->Position().x, 5);
  RunFor(2);
  EXPECT_LT(Distance(camera->Position(), {6, 3}), 1e-3f);

  DestroyImmediate(pet);
  follow->bounds = Rect{{-4, 0}, {4, 1}};
  follow->Snap();
  // The hero alone gives (4, 3). The view reaches 1 unit to each side, so x stops at 4 - 1 = 3.
  // The bounds are 1 high, less than the view's 2, so y rests at their middle, 0.5.
  EXPECT_LT(Distance(camera->Position(), {3, 0.5f}), 1e-3f);
}

TEST_F(DrawingTest, ParticlesLiveByTheGameClockAndLeaveTheGamesRandomNumbersAlone) {
  Random::Seed(7);
  const float expected = Random::Value();
  Random::Seed(7);

  const auto emitter = SceneObject::Create("Sparks")->Add<ParticleEmitter>(ParticleSettings{
      .sprite = "square", .rate = 10, .startBurst = 5, .speed = {0.5f}, .size = {0.1f}, .alphaOverLife = {1}});
  emitter->SetStartColor(Red);
  RunFor(0.55);
  // Five come from the burst and six from the rate, since the first of those does not wait for a
  // tenth of a second.
  EXPECT_EQ(emitter->ParticleCount(), 5 + 6);
  RunFor(10);
  // Ten a second, each living one second, keep ten alive.
  EXPECT_EQ(emitter->ParticleCount(), 10);
  const Texture frame = Graphics::CaptureFrame();
  EXPECT_GT(Count(frame, Red), 400);

  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(Graphics::CaptureFrame().rgba, frame.rgba);
  Time::SetScale(1);
  emitter->Stop();
  RunFor(0.5);
  EXPECT_EQ(emitter->ParticleCount(), 5);
  RunFor(0.5);
  EXPECT_EQ(Count(Red), 0);
  // The same value as after a fresh seed shows that the emitter drew nothing from the shared
  // generator.
  EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace Engine
