/*
 * Sits between callers and ESpine to drop repeated play requests, so that asking for the same
 * animation every frame does not restart it. A request is compared with the last one kept for that
 * wrapper, and goes through and replaces it when the animation, loop flag or time scale differs.
 */
#include "game/gameplay/animation/AnimationManager.h"

#include <map>

#include "engine/core/PerRun.h"

namespace Kettlemoor::GamePlay::AnimationManager {
namespace {

auto& Cache() { return PerRun<std::map<Ref<ESpine>, Request>>(); }

// The last request, if it had this loop flag and time scale.
std::optional<Request> LastAtPace(const Ref<ESpine>& eSpine, bool loop, float timeScale) {
  const auto last = GetAnimationState(eSpine);
  return last && last->isLooping == loop && last->timeScale == timeScale ? last : std::nullopt;
}

void Remember(const Ref<ESpine>& eSpine, Request request) {
  std::erase_if(Cache(), [](const auto& entry) { return !entry.first; });
  Cache()[eSpine] = std::move(request);
}

}  // namespace

void PlayAnimation(Ref<ESpine> eSpine, int index, bool loop, float timeScale) {
  const auto last = LastAtPace(eSpine, loop, timeScale);
  if (!eSpine || (last && last->currentAnimationIndex == index)) return;
  eSpine->PlayAnimation(index, loop, timeScale);
  // The name is kept too, so a later request by name for the same animation is also recognised.
  Remember(eSpine, {index, loop, timeScale, eSpine->GetCurrentAnimationName().value_or("")});
}

void PlayAnimation(Ref<ESpine> eSpine, std::string_view name, bool loop, float timeScale) {
  const auto last = LastAtPace(eSpine, loop, timeScale);
  if (!eSpine || name.empty() || (last && last->currentAnimationName == name)) return;
  eSpine->PlayAnimation(name, loop, timeScale);
  // With -1 kept as the index, a later request by index plays again.
  Remember(eSpine, {-1, loop, timeScale, std::string(name)});
}

std::optional<Request> GetAnimationState(Ref<ESpine> eSpine) {
  const auto found = Cache().find(eSpine);
  return found == Cache().end() ? std::nullopt : std::optional(found->second);
}

// Afterwards an identical request plays again, which a finished one-shot needs.
void ClearCache(Ref<ESpine> eSpine) { Cache().erase(eSpine); }

void ClearAllCache() { Cache().clear(); }

}  // namespace Kettlemoor::GamePlay::AnimationManager
