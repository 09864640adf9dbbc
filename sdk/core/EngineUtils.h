#pragma once

#include "sdk/core/Kivra.h"

// The engine's time scale and master volume, each remembering what it was before its latest real change, so that
// whoever froze or silenced the game can undo that.
namespace Kivra::Core::EngineUtils {

float TimeScale();
void SetTimeScale(float value);
float LastTimeScale();

float AudioListenerVolumn();
void SetAudioListenerVolumn(float value);
float LastAudioListenerVolumn();

}  // namespace Kivra::Core::EngineUtils
