#include "sdk/nativeads/common/Options.h"

#include <fmt/core.h>

namespace Kivra::Mediation::AdmobNative::Api {

std::string ImmersiveOptions::ToString() const {
  return fmt::format("Pos: ({}, {}), Size: {}x{}, Canvas: {}x{}, Template: {}", PosX, PosY, Width, Height, CanvasWidth,
                     CanvasHeight, Template);
}

}  // namespace Kivra::Mediation::AdmobNative::Api
