#include "sdk/nativeads/api/NativeImmersive.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace Kivra::Mediation::AdmobNative::Api {

void NativeImmersive::Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                           const LoadCallback<NativeImmersive>& callback) {
  LoadWith(
      callback, [&](IClientFactory& factory) { return factory.BuildNativeImmersiveClient(options); },
      [&](INativeImmersiveClient& client) {
        client.CreateNativeImmersive();
        client.LoadAd(adUnitId, request);
      });
}

bool NativeImmersive::IsAdAvailable(const std::string& adUnitId) {
  return IsValidAdUnitId(adUnitId) &&
         NativeMobileAds::GetClientFactory().BuildNativeImmersiveClient(Options{})->IsAdAvailable(adUnitId);
}

std::optional<NativeImmersive::ViewElementInfo> NativeImmersive::GetViewElementInfo(Ref<Canvas> canvas,
                                                                                    const RectTransform& rect) {
  if (!canvas) {
    Log::Error("Canvas not found.");
    return std::nullopt;
  }
  const Ref<Canvas> root = canvas->Root();
  if (root->mode == Canvas::Mode::Camera && !root->camera && !Camera::Main()) {
    Log::Error(
        "Camera not found. Make sure to add a Camera to the Canvas or set the Canvas's Render Mode to Screen Space - "
        "Camera or Screen Space - Overlay.");
    return std::nullopt;
  }

  // Canvases of both modes lay out in screen pixels, so only y needs turning over.
  const Rect box = rect.ScreenRect();
  const int width = RoundToInt(box.Size().x);
  const int height = RoundToInt(box.Size().y);
  const int top = RoundToInt(static_cast<float>(Screen::Height()) - box.max.y);
  return ViewElementInfo{RoundToInt(box.min.x) + width / 2, top + height / 2, width, height};
}

std::optional<NativeImmersive::Options> NativeImmersive::GetOptions(Ref<Canvas> canvas, Ref<RectTransform> viewRect) {
  if (!viewRect) {
    Log::Error("View Rect is null.");
    return std::nullopt;
  }
  const auto box = GetViewElementInfo(canvas, *viewRect);
  if (!box) return std::nullopt;
  return Options{box->PosX, box->PosY, box->Width, box->Height, Screen::Width(), Screen::Height()};
}

void NativeImmersive::RegisterAdEvents() {
  NativeAd::RegisterAdEvents();
  RelayView(*this);
}

// Each call goes through a copy of the pointer, since a listener may let go of this object meanwhile.

void NativeImmersive::Show(const std::string& layout) {
  if (const auto client = _client) client->Show(layout);
}

void NativeImmersive::Hide() {
  if (const auto client = _client) client->Hide();
}

void NativeImmersive::UpdatePosition(int x, int y) {
  if (const auto client = _client) client->UpdatePosition(x, y);
}

void NativeImmersive::UpdatePosition(int x, int y, int width, int height) {
  if (const auto client = _client) client->UpdatePosition(x, y, width, height);
}

void NativeImmersive::UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) {
  if (const auto client = _client) client->UpdatePositionAndShow(layout, x, y, width, height);
}

void NativeImmersive::Refresh(const std::string& adUnitId, const AdRequest& request) {
  if (const auto client = _client) client->Refresh(adUnitId, request);
}

void NativeImmersive::Destroy() {
  if (const auto client = _client) client->DestroyNativeFloating();
}

}  // namespace Kivra::Mediation::AdmobNative::Api
