#pragma once

#include <mutex>

#include "sdk/nativeads/api/NativeAd.h"

namespace Kivra::Mediation::AdmobNative::Api {

// A native ad over the whole screen. It may be used from any thread, and logs what its client throws when told to act.
class NativeFull : public NativeAd, public FullScreenContentEvents {
 public:
  // Throws `NotImplementedError` off the device.
  static void Load(const std::string& adUnitId, const AdRequest& request, const LoadCallback<NativeFull>& callback);

  explicit NativeFull(std::shared_ptr<INativeFullClient> client = nullptr)
      : NativeAd(client.get()), _client(std::move(client)) {}

  bool CanShowAd() const { return IsAdAvailable(); }
  bool IsAdAvailable() const;
  bool IsVisible() const;
  std::string GetAdUnitID() const;
  std::optional<ResponseInfo> GetResponseInfo() const;

  void Show();
  void ShowDelay(int64_t milliseconds);
  void StartCountdown();
  void Hide();

  // Loads again through the same client; the result arrives through the first load's callback.
  void Reload(const std::string& adUnitId, const AdRequest& request);
  void Destroy();  // Drops the client.

 protected:
  void RegisterAdEvents() override;

 private:
  std::shared_ptr<INativeFullClient> Client() const;
  void Attempt(const char* errorPrefix, const std::function<void(INativeFullClient&)>& call);

  mutable std::recursive_mutex _lockObject;
  std::shared_ptr<INativeFullClient> _client;
  bool _isLoading = false;  // Only while a reload's call into the client runs.
};

}  // namespace Kivra::Mediation::AdmobNative::Api
