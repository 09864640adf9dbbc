#include "sdk/core/PromptPause.h"

#include <set>

#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "sdk/core/EngineUtils.h"

namespace Kivra::Core {
namespace {

struct Holds {
  std::set<Ref<PromptPause>> all;
};

}  // namespace

void PromptPause::Begin() {
  _currentTimeScale = EngineUtils::TimeScale() > 0 ? EngineUtils::TimeScale() : EngineUtils::LastTimeScale();
  PerRun<Holds>().all.insert(this);
  EngineUtils::SetTimeScale(0);
}

void PromptPause::End() {
  auto& holds = PerRun<Holds>().all;
  std::erase_if(holds, [this](const Ref<PromptPause>& hold) { return !hold || hold == this; });
  // Not through `EngineUtils`: that would make 0 the last scale, which an ad beneath the prompt restores as it closes.
  if (holds.empty()) Time::SetScale(_currentTimeScale);
}

}  // namespace Kivra::Core
