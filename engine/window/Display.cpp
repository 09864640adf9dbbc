/*
 * Chooses between two ways of showing a draw list and implements both. `DriverDisplay` keeps a
 * texture for each atlas page, uploads what has been written to the pages since, and has SDL draw
 * the batches. `SoftwareDisplay` rasterises the frame into a bitmap and copies it to the window's
 * surface. `For` tries the driver first, unless nothing suggests a graphics card, and falls back
 * to software if the driver cannot blend as needed or is emulated.
 */
#include "engine/window/Display.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <unordered_map>

#include "engine/render/raster/DrawList.h"
#include "engine/render/raster/Sdl.h"

namespace Engine {
namespace {

using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

// Colours come already multiplied by their alpha, so the source is added in full: white at half
// alpha is stored as 0.5 and adds 0.5 to half of what lies beneath.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class DriverDisplay : public Display {
 public:
  explicit DriverDisplay(RendererHandle renderer) : renderer_(std::move(renderer)) {}

  Vec2i PixelSize() const override {
    Vec2i size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
  }

  void Show(const DrawList& frame) override {
    // Must come before the uploads: the map is keyed by address, and a new page may get that of a
    // dead one, whose texture and upload count would then pass for its own.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.page.expired(); });
    for (const DrawList::Batch& batch : frame.batches) Upload(*batch.page);

    const Pixel background = ToPixel(frame.background);
    // Red is in the lowest byte: 0xff332211 has red 0x11, green 0x22 and blue 0x33.
    SDL_SetRenderDrawColor(renderer_.get(), background & 255, background >> 8 & 255, background >> 16 & 255, 255);
    SDL_RenderClear(renderer_.get());
    for (const DrawList::Batch& batch : frame.batches) Draw(batch, frame.vertices[batch.firstVertex]);
    SDL_RenderPresent(renderer_.get());
  }

  // The next frame makes new textures whose counts start at 0, so every written rectangle is
  // uploaded again from the page's bitmap.
  void ForgetTextures() override { copies_.clear(); }

 private:
  struct PageCopy {
    // Weak, so that a texture does not keep its page alive.
    std::weak_ptr<AtlasPage> page;
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
    // Index of the first entry in the page's `written` list that is not yet in the texture; relies
    // on that list only growing at its end.
    size_t rectsUploaded = 0;
  };

  void Upload(AtlasPage& page) {
    PageCopy& copy = copies_[&page];
    const Vec2i size = page.bitmap.size;
    if (!copy.texture) {
      copy.page = page.weak_from_this();
      copy.texture.reset(
          SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
      SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
      SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    }
    for (; copy.rectsUploaded < page.written.size(); ++copy.rectsUploaded) {
      const auto [origin, extent] = page.written[copy.rectsUploaded];
      const SDL_Rect area{origin.x, origin.y, extent.x, extent.y};
      // Source rows lie a whole page width apart, not the width of the rectangle, hence the pitch.
      SDL_UpdateTexture(copy.texture.get(), &area, page.bitmap.Row(origin.y) + origin.x, size.x * sizeof(Pixel));
    }
  }

  void Draw(const DrawList::Batch& batch, const DrawList::Vertex& first) {
    constexpr int STRIDE = sizeof(DrawList::Vertex);
    const Vec2i origin = batch.clip.min, size = batch.clip.Size();
    const SDL_Rect clip{origin.x, origin.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    // The stride lets SDL pick position, tint and texture coordinates out of the same vertex
    // array. Without indices, every three vertices make a triangle.
    SDL_RenderGeometryRaw(renderer_.get(), copies_[batch.page].texture.get(), &first.position.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.tint), STRIDE, &first.uv.x, STRIDE,
                          static_cast<int>(batch.vertexCount), nullptr, 0, 0);
  }

  // Declared before the copies so that it is destroyed after them: textures must go before their
  // renderer.
  RendererHandle renderer_;
  std::unordered_map<const AtlasPage*, PageCopy> copies_;
};

class SoftwareDisplay : public Display {
 public:
  explicit SoftwareDisplay(SDL_Window* window) : window_(window) {}

  Vec2i PixelSize() const override {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface ? Vec2i{surface->w, surface->h} : Vec2i{0};
  }

  void Show(const DrawList& frame) override {
    Bitmap image = Rasterize(frame);
    // The surface borrows the bitmap's pixels, so `image` has to outlive it. The format ignores
    // alpha, which makes the blit a plain copy.
    const Surface source{SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.size.x, image.size.y, 32,
                                                            image.size.x * sizeof(Pixel), SDL_PIXELFORMAT_XBGR8888)};
    // The window surface is asked for every frame, since a resize makes the earlier one invalid.
    SDL_BlitSurface(source.get(), nullptr, SDL_GetWindowSurface(window_), nullptr);
    SDL_UpdateWindowSurface(window_);
  }

 private:
  // Not owned; the window must outlive the display.
  SDL_Window* window_;
};

// A driver that itself draws on the processor needs several times as long as our own rasteriser. Naming a driver in
// SDL_RENDER_DRIVER overrules this.
bool IsEmulated() {
  // Without a current OpenGL context the renderer uses another interface, and there is no name to
  // look at.
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !SDL_GL_GetCurrentContext()) return false;
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

// Where there is no graphics device at all, loading a driver only to find it emulated would hold up the start.
bool MayHaveGraphicsCard() {
  constexpr std::array DEVICES{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
  std::error_code ignored;
  // With an error code, `exists` answers false on failure instead of throwing.
  return std::ranges::any_of(DEVICES, [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

}  // namespace

std::unique_ptr<Display> Display::For(SDL_Window* window) {
  const bool isX11 = SDL_GetCurrentVideoDriver() == std::string_view("x11");
  // Outside X11 the driver is always tried. On X11 it takes a named driver or one of the device
  // files.
  const bool triesDriver = !isX11 || SDL_GetHint(SDL_HINT_RENDER_DRIVER) || MayHaveGraphicsCard();
  RendererHandle renderer{triesDriver ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr};
  // The library's own software renderer neither filters nor blends in this way.
  const bool isCapable = renderer && SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) == 0;
  // The emulation check comes after the renderer has been created, because it reads the context
  // that this made current.
  if (isCapable && !IsEmulated()) {
    // Not through the renderer, which would imitate a missing vertical sync by sleeping; the frame loop does that.
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<DriverDisplay>(std::move(renderer));
  }
  // Keeps SDL from putting the window surface on top of a graphics driver again. A rejected
  // renderer is destroyed on return, before the surface is first asked for.
  if (isX11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwareDisplay>(window);
}

}  // namespace Engine
