#pragma once

#include "engine/scene/Component.h"
#include "sdk/nativeads/api/NativeAd.h"
#include "sdk/nativeads/controllers/LoadSteps.h"

namespace Kivra::Extensions::NativeAds {

// The loading that the simple controllers share: retries after 1, 3, 5... seconds, and one report when all failed.
class NativeAdController : public Component {
 public:
  void Load(int retryCount = 0);

  int MaxRetries = 3;

 protected:
  struct Rules {
    bool oneLoadAtATime;
    const char* missingIdsError;
    const char* missingAdMessage;
  };

  explicit NativeAdController(const Rules& rules) : rules_(rules) {}

  virtual bool HasAdUnitIds() const = 0;
  virtual bool StartLoad(int retryCount) = 0;  // False when the platform was not asked.
  virtual void ReportFailure(const std::string& message) = 0;

  // The callback for a load. `onLoaded` must clear `_isLoading`.
  template <class Controller, class Ad>
  LoadCallback<Ad> OnResult(int retryCount, void (Controller::*onLoaded)(const std::shared_ptr<Ad>&)) {
    return {this, [=, this](const std::shared_ptr<Ad>& ad, const std::optional<LoadAdError>& error) {
              if (error || !ad) return Fail(retryCount, error ? error->ToString() : rules_.missingAdMessage);
              (static_cast<Controller*>(this)->*onLoaded)(ad);
            }};
  }

  void LoadThen(Action<> action);

  bool _isLoading = false;
  Event<> onceLoaded_;  // What `LoadThen` queued.

 private:
  void Fail(int retryCount, const std::string& message);

  Rules rules_;
};

}  // namespace Kivra::Extensions::NativeAds
