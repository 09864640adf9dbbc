#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/nativeads/NativeAds.h"

namespace Kivra::Mediation::AdmobNative::Editor {

inline constexpr const char* BANNER_TEMPLATE = "AdmobNative/NativeBanner";
inline constexpr const char* IMMERSIVE_TEMPLATE = "AdmobNative/ImmersiveAd";

// Of the immersive ad's canvas: above the popups (10) and beneath the overlays (100).
inline constexpr int PLACEHOLDER_SORTING_ORDER = 50;

// Registers the two templates above, which show an invented house ad.
void RegisterPlaceholders();

// None, with an error line, when no template of that name is registered.
Ref<SceneObject> InstantiatePlaceholder(const std::string& name);

}  // namespace Kivra::Mediation::AdmobNative::Editor
