/*
 * Runs set-up code once per component, and for the helper turns exceptions into a logged failure
 * and a false result.
 */
#include "game/gameplay/utils/InitializationHelper.h"

#include "engine/platform/Log.h"

namespace Kettlemoor::GamePlay::Utils {

void InitializableComponent::Initialize() {
  if (IsInitialized()) return;
  // The flag is set only after OnInitialize returns, so a set-up that throws can be tried again.
  OnInitialize();
  _isInitialized = true;
}

// A failure does not stop the rest. Targets that were ready beforehand count too, and the context
// "Shop" is logged as "Shop[0]", "Shop[1]" and so on.
int InitializationHelper::BatchInitialize(const std::vector<IInitializable<>*>& targets,
                                          const std::string& contextName) {
  int ready = 0;
  for (size_t i = 0; i < targets.size(); ++i)
    ready += SafeInitialize(targets[i], fmt::format("{}[{}]", contextName, i));
  return ready;
}

bool InitializationHelper::RefuseMissing(const std::string& contextName) {
  Log::Warning("[InitializationHelper] Cannot initialize null target in context: {}", contextName);
  return false;
}

// Only exceptions derived from std::exception are caught; others reach the caller.
bool InitializationHelper::RunGuarded(const std::function<void()>& initialize, const std::string& contextName) {
  try {
    initialize();
    return true;
  } catch (const std::exception& error) {
    Log::Error("[InitializationHelper] Failed to initialize {}: {}", contextName, error.what());
    return false;
  }
}

}  // namespace Kettlemoor::GamePlay::Utils
