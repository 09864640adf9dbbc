#pragma once

#include "sdk/nativeads/api/NativeAd.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Kivra::Mediation::AdmobNative::Api {

// A native ad that the platform draws over a box that the game's screens leave free. Lengths are screen pixels, and
// x and y are the ad's centre, from the top left.
class NativeImmersive final : public NativeAd, public AdViewEvents {
 public:
  using Options = ImmersiveOptions;

  struct ViewElementInfo {
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const ViewElementInfo&) const = default;
  };

  static void Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                   const LoadCallback<NativeImmersive>& callback);
  static bool IsAdAvailable(const std::string& adUnitId);

  // The screen box of a UI rectangle. Both give none, with an error line, when it cannot be measured.
  static std::optional<ViewElementInfo> GetViewElementInfo(Ref<Canvas> canvas, const RectTransform& rect);
  static std::optional<Options> GetOptions(Ref<Canvas> canvas, Ref<RectTransform> viewRect);

  explicit NativeImmersive(std::shared_ptr<INativeImmersiveClient> client = nullptr)
      : NativeAd(client.get()), _client(std::move(client)) {}

  bool IsShowing() const { return _client && _client->IsShowing(); }
  std::string GetAdUnitID() const { return _client ? _client->GetAdUnitID() : ""; }
  std::string GetLayout() const { return _client ? _client->GetLayout() : ""; }

  void Show(const std::string& layout);
  void Hide();
  void UpdatePosition(int x, int y);
  void UpdatePosition(int x, int y, int width, int height);
  void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height);
  void Refresh(const std::string& adUnitId, const AdRequest& request);
  void Refresh() { Refresh(GetAdUnitID(), AdRequest{}); }
  void Destroy();

 private:
  void RegisterAdEvents() override;

  std::shared_ptr<INativeImmersiveClient> _client;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
