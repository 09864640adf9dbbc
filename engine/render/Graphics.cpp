/*
 * Records each frame into one shared DrawList, the main camera's world first and the overlay on
 * top. DrawFrame passes that list to the display, while CaptureFrame rasterises it in software and
 * works without a display.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Fault.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/raster/DrawList.h"
#include "engine/render/raster/RasterCache.h"

namespace Engine::Graphics {
namespace {

struct State {
  Event<Painter&> onDrawOverlay;
  Action<const DrawList&> display;
  DrawList frame;
};

const DrawList& RecordFrame(bool allowStandIns) {
  PerRun<RasterCache>().AllowStandIns(allowStandIns);
  DrawList& frame = PerRun<State>().frame;
  frame.Record(Screen::Current().size, [&] {
    if (const Ref<Camera> camera = Camera::Main()) camera->Draw(frame);
    // The finished frame is opaque, whatever alpha the camera's background has.
    frame.background.a = 1;
    // A new painter lets the overlay start in screen pixels instead of the camera's view.
    Painter painter(frame);
    Guarded([&] { OnDrawOverlay()(painter); });
  });
  PerRun<RasterCache>().AllowStandIns(false);
  return frame;
}

void AddSpritesBeneath(const std::string& folder, std::vector<std::string>& names) {
  const std::filesystem::path art = Assets::Root() / "art";
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art / folder, error)) {
    // Names are relative to the art folder and lack the extension: art/ui/ok.svg becomes ui/ok.
    if (entry.path().extension() == ".svg") names.push_back(entry.path().lexically_relative(art).replace_extension());
  }
  // If the folder cannot be opened, the loop has no entries and the prewarming goes on with the
  // other names.
  if (error) ReportFault("There is no folder of sprites art/" + folder);
}

}  // namespace

Event<Painter&>& OnDrawOverlay() { return PerRun<State>().onDrawOverlay; }

void DrawFrame() {
  if (const auto& display = PerRun<State>().display) display(RecordFrame(/*allowStandIns=*/true));
}

Texture CaptureFrame() { return Rasterize(RecordFrame(/*allowStandIns=*/false)).ToTexture(); }

void Prewarm(const std::vector<std::string>& sprites, float scale) {
  if (!PerRun<State>().display) return;
  std::vector<std::string> names;
  for (const std::string& name : sprites) {
    if (name.ends_with('/')) {
      AddSpritesBeneath(name, names);
    } else {
      names.push_back(name);
    }
  }
  PerRun<RasterCache>().Prewarm(names, scale);
}

void SetDisplay(Action<const DrawList&> display) { PerRun<State>().display = std::move(display); }

}  // namespace Engine::Graphics
