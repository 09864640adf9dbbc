/*
 * Holds scene names as text; SceneLoadManager looks such a name up in the build and logs an error
 * if that fails.
 */
#pragma once

#include <string_view>

#include "app/App.h"

namespace Vantorel::Manager::SceneName {

inline constexpr std::string_view nameSceneSpl = "SPL";
inline constexpr std::string_view nameSceneGamePlay = "GamePlay";
inline constexpr std::string_view nameSceneHome = "Home";
inline constexpr std::string_view nameSceneLevel = "Level_";  // Followed by the level's number.

}  // namespace Vantorel::Manager::SceneName
