/*
 * Gives drawing tests a small world whose numbers can be checked by hand: 100 pixels stand for one
 * world unit, and pictures are written as SVG text into the data folder that is also the asset
 * root. A test shows sprites by picture name, captures a frame and counts the pixels of one exact
 * colour.
 */
#pragma once

#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/raster/RasterCache.h"
#include "support/EngineTest.h"

namespace Engine {

// A black screen of 200 x 200 pixels that shows 2 x 2 world units, and a few plain pictures one unit across.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Screen::Current().size = {200, 200};
    // This is half the height of the view, so 200 pixels span 2 units.
    camera->orthographicSize = 1;
    Assets::SetRoot(options.dataDirectory);
    AddPicture("square", R"(<rect width="100" height="100" fill="#fff"/>)");
    AddPicture("disc", R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)");
  }

  void AddPicture(const std::string& name, const std::string& shapes,
                  const std::string& attributes = R"(width="100" height="100")") {
    Storage::WriteFile(options.dataDirectory / "art" / (name + ".svg"), "<svg " + attributes + ">" + shapes + "</svg>");
  }

  static Ref<SpriteRenderer> Show(Sprite sprite, Color color = {}, Vec2 position = Vec2{0},
                                  Ref<SceneObject> parent = nullptr) {
    const auto renderer = SceneObject::Create("Sprite", parent, position)->Add<SpriteRenderer>(sprite);
    renderer->SetColor(color);
    return renderer;
  }

  static int Count(const Texture& image, Color color) {
    int count = 0;
    for (int y = 0; y < image.size.y; ++y) {
      for (int x = 0; x < image.size.x; ++x) count += image.At(x, y) == color;
    }
    return count;
  }

  // Captures a new frame on each call, so it sees changes made since the last one.
  static int Count(Color color) { return Count(Graphics::CaptureFrame(), color); }
  static int64_t RastersMade() { return PerRun<RasterCache>().GetAtlas().RastersMade(); }

  // Initialised before the constructor body, which already sets its size.
  Ref<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
};

}  // namespace Engine
