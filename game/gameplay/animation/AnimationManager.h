#pragma once

#include <optional>
#include <string>

#include "game/gameplay/animation/ESpine.h"

namespace Kettlemoor::GamePlay {

// Plays an animation unless it is what was last asked for here. Plays made directly on the wrapper go unnoticed.
namespace AnimationManager {

namespace CommonAnimations {
inline constexpr int IDLE = 0;
inline constexpr int WALK = 1;
inline constexpr int CARRY = 2;
inline constexpr int ATTACK = 3;
inline constexpr int FAIL = 11;
inline constexpr int IDLE_CARRY = 35;
}  // namespace CommonAnimations

struct Request {
  int currentAnimationIndex = -1;  // -1 when it was made by name.
  bool isLooping = false;
  float timeScale = 1;
  std::string currentAnimationName;
};

void PlayAnimation(Ref<ESpine> eSpine, int index, bool loop = true, float timeScale = 1);
void PlayAnimation(Ref<ESpine> eSpine, std::string_view name, bool loop = true, float timeScale = 1);
std::optional<Request> GetAnimationState(Ref<ESpine> eSpine);
void ClearCache(Ref<ESpine> eSpine);
void ClearAllCache();

}  // namespace AnimationManager

inline namespace ESpineAnimationExtensions {

template <class IndexOrName>
void PlayAnimationCached(Ref<ESpine> eSpine, const IndexOrName& animation, bool loop = true, float timeScale = 1) {
  AnimationManager::PlayAnimation(eSpine, animation, loop, timeScale);
}

inline auto GetCachedAnimationState(Ref<ESpine> eSpine) { return AnimationManager::GetAnimationState(eSpine); }

}  // namespace ESpineAnimationExtensions
}  // namespace Kettlemoor::GamePlay
