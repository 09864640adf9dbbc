#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

// The listener. Without a sound device everything works as usual, in silence.
namespace Engine::Audio {

float ListenerVolume();
void SetListenerVolume(float volume);
void PlayClipAtPoint(ClipRef clip, Vec2 position, float volume = 1);

Event<const AudioClip&>& OnClipPlayed();

void OpenDevice();
// Mixes into memory instead of a device, so that a test can listen.
void OpenLoopback();
std::vector<float> RenderLoopback(float seconds);  // Left and right in turn, 44,100 times a second.

// The frame loop's side.
void Update();
void SetSuspended(bool suspended);  // While the application is paused, nothing sounds.

}  // namespace Engine::Audio
