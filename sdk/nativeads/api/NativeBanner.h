#pragma once

#include "sdk/nativeads/api/NativeBannerBase.h"

namespace Kivra::Mediation::AdmobNative::Api {

// A native ad in a strip at one edge of the screen, which may expand into a larger form.
class NativeBanner : public NativeBannerBase {
 public:
  using Options = BannerOptions;

  struct Position {
    static constexpr const char* Top = "top";
    static constexpr const char* Bottom = "bottom";
    static constexpr const char* Left = "left";
    static constexpr const char* Right = "right";
    static constexpr const char* Center = "center";
    static constexpr const char* BottomLeft = "bottom-left";
    static constexpr const char* BottomRight = "bottom-right";
    static constexpr const char* TopLeft = "top-left";
    static constexpr const char* TopRight = "top-right";
  };

  struct Layout {
    static constexpr const char* Default = "";
    static constexpr const char* Compact = "compact";
    static constexpr const char* Center = "center";
  };

  static void Load(const std::string& adUnitId, const AdRequest& request, const Options& options,
                   const LoadCallback<NativeBanner>& callback);
  static bool IsAdAvailable(const std::string& adUnitId);

  explicit NativeBanner(std::shared_ptr<INativeBannerClient> client = nullptr)
      : NativeBannerBase(client), _client(std::move(client)) {}

  // The new ad arrives through the load's callback.
  void Refresh(const std::string& adUnitId, const AdRequest& request);
  void SetExpanded(bool expanded);
  void SetCloseButtonEnabled(bool enabled);

  bool IsShow() const override { return _client && _client->IsShow(); }
  bool GetCloseButtonState() const { return _client && _client->GetCloseButtonState(); }
  int GetBannerHeight() const { return _client ? _client->GetBannerHeight() : 0; }
  std::string GetAdUnitID() const { return _client ? _client->GetAdUnitID() : ""; }
  std::optional<ResponseInfo> GetResponseInfo() const;

 private:
  std::shared_ptr<INativeBannerClient> _client;
};

}  // namespace Kivra::Mediation::AdmobNative::Api
