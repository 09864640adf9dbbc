#pragma once

#include "sdk/mediation/controls/FullscreenControl.h"

namespace Kivra::Mediation {

// Native ads over the whole screen, with which `InterstitialControl` follows its own.
class NativeFullscreenControl : public FormatControl<NativeFullscreenControl> {
 public:
  NativeFullscreenControl();

  void Add(const std::string& id, std::shared_ptr<INativeFullscreenAdapter> adapter);
  void Destroy(const std::string& id) override;
  // While the format is off it loads nothing and answers true.
  void Load(const std::string& nativeFullscreenID = NativeFullscreenID::default_native, Action<bool> callback = {});

  std::string IdHaveLoaded() const;  // The first group with a loaded unit; empty when there is none.

  // With nothing loaded this starts a load and never calls back, so ask `IdHaveLoaded` first.
  void Show(Action<bool> callback, const std::string& nativeFullscreenID, float delay = 0);
  void Show(const std::string& nativeFullscreenID, float delay) { Show({}, nativeFullscreenID, delay); }
  void StartCountdown();

 private:
  void TryShow(const std::shared_ptr<Request>& request, float delay);
};

}  // namespace Kivra::Mediation
