/*
 * Keeps one id in PerRun storage; the getter returns a reference into it, so a later set shows
 * through.
 */
#include "sdk/core/AdjustAdapterWrapper.h"

#include "engine/core/PerRun.h"

namespace Kivra::Core::AdjustAdapterWrapper {
namespace {

struct AppInstance {
  std::string id;
};

}  // namespace

const std::string& FirebaseAppInstanceId() { return PerRun<AppInstance>().id; }

void SetFirebaseAppInstanceId(std::string id) { PerRun<AppInstance>().id = std::move(id); }

}  // namespace Kivra::Core::AdjustAdapterWrapper
