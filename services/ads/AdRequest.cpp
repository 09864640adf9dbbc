/*
 * Keeps one RequestConfiguration per run, handed out by reference.
 */
#include "services/ads/AdRequest.h"

#include "engine/core/PerRun.h"

namespace Services {

RequestConfiguration& RequestConfiguration::Current() { return Engine::PerRun<RequestConfiguration>(); }

}  // namespace Services
