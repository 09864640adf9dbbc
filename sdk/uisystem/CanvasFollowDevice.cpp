/*
 * Refits the canvas scaler and the UI camera when the screen's shape drifts from the one last
 * fitted. A full pass has a fixed order: the orientation picks the reference resolution, the
 * scaler's match is then chosen against that reference, and the device table comes last, so that
 * its match can replace the chosen one. The steps talk through fields, so `IsInvert` and
 * `_refAspect` must be current before the later ones run.
 */
#include "sdk/uisystem/CanvasFollowDevice.h"

#include "engine/platform/Screen.h"
#include "sdk/core/ComponentEventExtensions.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra::inline UI {
namespace {

constexpr float ROW_TOLERANCE = 0.05f;
constexpr float SCREEN_TOLERANCE = 0.01f;
constexpr Vec2 PORTRAIT_REFERENCE{1080, 1920};
constexpr Vec2 LANDSCAPE_REFERENCE{1920, 1080};

}  // namespace

CanvasFollowDevice::CanvasFollowDevice()
    : Resolutions{
          {"Square Phone", 0.5f, 5, 60, 1, 0},           {"Hornor Magic V3", 1.0871985f, 5, 60, 1, 0},
          {"Fold 2 5G Tablet", 1.2488688f, 5, 60, 1, 0}, {"Ipad", 1.3339844f, 5, 60, 1, 0},
          {"Iphone 7", 1.7777778f, 5, 60, 0.5f, 0.5f},   {"Iphone XS Max", 2.1662223f, 5, 60, 0, 1},
          {"Redmi Note 10s", 2.2222223f, 5, 60, 0, 1},   {"Z Flip 3", 2.4444444f, 5, 60, 0, 1},
          {"Fold2 5G Phone", 2.76875f, 5, 60, 0, 1},     {"Long Phone", 3, 5, 60, 0, 1},
      } {}

void CanvasFollowDevice::OnStart() {
  if (changeStart) ChangeAll();
}

// Just before the canvases are fitted to the screen, so that a new shape never shows with the old scaling.
void CanvasFollowDevice::OnLateUpdate() {
  // Without a camera every frame refits, which also picks up a `_defaultCamera` assigned late.
  if (!_uiCamera || std::abs(_uiCamera->Aspect() - _aspect) > SCREEN_TOLERANCE) ChangeAll();
}

void CanvasFollowDevice::SetCamera(Ref<Engine::Camera> camera) {
  _uiCamera = camera;
  ChangeAll();
}

void CanvasFollowDevice::ChangeAll() {
  if (autoGetComponentIfNull && !_scaler) _scaler = Get<CanvasScaler>();
  if (!_uiCamera) _uiCamera = _defaultCamera;
  _aspect = Screen::Aspect();
  // The stored aspect starts at 0, so the first pass counts as a change.
  const bool changed = currentAspect != _aspect;
  if (changed) TurnWithScreen();
  ChangeScaler();
  FitToTable();
  if (changed && dispatchEventIfAspectChange) {
    DispatchEvent(this, "UpdateCanvas");
    KivraLogger::LogInfo("Aspect change, canvas updated", "CanvasFollowDevice");
  }
  currentAspect = _aspect;
}

void CanvasFollowDevice::TurnWithScreen() {
  IsInvert = _aspect < 1;
  if (!_scaler) return;
  const Vec2 reference = IsInvert ? PORTRAIT_REFERENCE : LANDSCAPE_REFERENCE;
  _scaler->mode = CanvasScaler::Mode::ScaleWithScreenSize;
  _scaler->referenceResolution = reference;
  _refAspect = reference.x / reference.y;
}

void CanvasFollowDevice::ChangeScaler() {
  // A screen narrower than the reference gets 0, others 1: 1080 by 2400 is 0.45 against 0.5625, so
  // 0.
  if (_scaler) _scaler->match = _aspect < _refAspect ? 0 : 1;
}

void CanvasFollowDevice::FitToTable() {
  AspectCam = _uiCamera ? _uiCamera->Aspect() : _aspect;
  // One table serves both orientations: a portrait 0.45 becomes 2.22.
  if (IsInvert) AspectCam = 1 / AspectCam;

  for (size_t i = 0; i < Resolutions.size(); ++i) {
    const float from = Resolutions[i].AspectCam;
    // The last row is its own successor, so nothing lies between them and a longer screen keeps
    // the earlier match and camera size.
    const ResolutionInfor& next = Resolutions[std::min(i + 1, Resolutions.size() - 1)];
    if (std::abs(AspectCam - from) < ROW_TOLERANCE) return ApplyRow(i, next, 0);
    // The loop goes on after a blend, so a value just below the next row snaps to that row: 2.13
    // first blends from 1.78 towards 2.17, then takes the 2.17 row whole.
    if (from < AspectCam && AspectCam < next.AspectCam) ApplyRow(i, next, (AspectCam - from) / (next.AspectCam - from));
  }
}

void CanvasFollowDevice::ApplyRow(size_t index, const ResolutionInfor& next, float t) {
  const ResolutionInfor& row = Resolutions[index];
  if (_uiCamera && changeCamSize) {
    currentIndexCam = static_cast<int>(index);
    if (_uiCamera->orthographic) {
      _uiCamera->orthographicSize = Lerp(row.CamSize, next.CamSize, t);
    } else {
      _uiCamera->fieldOfView = Lerp(row.PerspectiveSize, next.PerspectiveSize, t);
    }
  }
  // The match is not blended; between two rows the lower one's value holds.
  if (changeCanvasScaler && _scaler) _scaler->match = IsInvert ? row.MatchPortrait : row.MatchLandscape;
}

}  // namespace Kivra::inline UI
