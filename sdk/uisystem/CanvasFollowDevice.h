#pragma once

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// A class of devices by the shape of their screens.
struct ResolutionInfor {
  std::string Name;
  float AspectCam = 0;  // The long side divided by the short one.
  float CamSize = 10;
  float PerspectiveSize = 60;
  float MatchPortrait = 0.5f;
  float MatchLandscape = 0.5f;
};

inline namespace UI {

// Fits a canvas and its camera to the screen's shape, by a table of known devices.
class CanvasFollowDevice : public Component {
 public:
  CanvasFollowDevice();

  void ChangeAll();
  void ChangeScaler();
  void SetCamera(Ref<Engine::Camera> camera);

  Ref<CanvasScaler> Scaler() const { return _scaler; }
  Ref<Engine::Camera> Camera() const { return _uiCamera; }
  float Aspect() const { return _aspect; }
  int CurrentIndexCam() const { return currentIndexCam; }

  Ref<Engine::Camera> _defaultCamera;
  Ref<CanvasScaler> _scaler;
  bool changeStart = true;
  bool changeCamSize = false;
  bool changeCanvasScaler = false;
  bool autoGetComponentIfNull = false;
  bool dispatchEventIfAspectChange = false;
  std::vector<ResolutionInfor> Resolutions;  // By ascending aspect.

  // Results of the latest fit.
  float AspectCam = 0;
  bool IsInvert = false;  // The screen is portrait.

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void TurnWithScreen();
  void FitToTable();
  void ApplyRow(size_t index, const ResolutionInfor& next, float t);

  Ref<Engine::Camera> _uiCamera;
  float _aspect = 0;
  float _refAspect = 0;
  int currentIndexCam = 0;
  float currentAspect = 0;
};

}  // namespace UI
}  // namespace Kivra
