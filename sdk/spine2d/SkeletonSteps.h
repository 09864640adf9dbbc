#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/spine2d/SkeletonRef.h"

namespace Kivra::Extensions::Spine2D {

using Names = std::vector<std::string>;
using AnimationEventHandler = Action<const TrackEntry&, const std::string&>;

// What the controllers and the skin mixer do to a skeleton. A name that its data lacks is logged and passed over.
namespace SkeletonSteps {

using Step = std::function<void(Skeleton&)>;  // Work that waits until its skeleton is ready.

struct Playback {
  bool loop = false;
  float timeScale = 1;
  Action<> callBack;  // At the end of each cycle.
  Action<> callBackStart;
  std::optional<float> mixDuration;
};

Step Play(std::string name, Playback playback);
// Loops for good; `callBack` runs at the end of each cycle from the counted one on.
Step PlayCounted(std::string name, int loopCount, float timeScale, Action<> callBack, Action<> callBackStart);
Step Queue(std::string name, int track, Playback playback);  // Silent about an unknown name.
Step SetTrackTimeScale(int track, float timeScale);

bool HasAnimation(const SkeletonRef& skeleton, const std::string& name);
float DurationOf(const SkeletonRef& skeleton, const std::string& name);
void ClearAddedTracks(Skeleton& skeleton);  // All but the base track.

// An empty list changes nothing.
void ComposeSkin(Skeleton& skeleton, const Names& skins);
void SwapData(Skeleton& skeleton, const SkeletonAsset& asset, const Names& skins);  // It then wears the first skin.
void SetSlotColors(Skeleton& skeleton, const Names& slots, Color color);
void SetSortingLayer(Renderer& renderer, std::string_view name);  // An unknown name changes nothing.

// Closes a share of the gap each frame and snaps when near. It ends in silence when `subject` gives no skeleton, or the
// alpha is at `target` already.
Routine Fade(std::function<Skeleton*()> subject, float target, float speed, Action<> callBack);

}  // namespace SkeletonSteps
}  // namespace Kivra::Extensions::Spine2D
