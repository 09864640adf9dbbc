/*
 * These sample components log or switch their object's active state as it is lent and returned,
 * then let the shared base move it under the holder, if asked and one is set.
 */
#include "sdk/samples/PoolSamples.h"

#include "engine/platform/Log.h"

namespace Kivra {

void PooledSample::OnReturnPool(bool setToPoolTransform) {
  if (setToPoolTransform && poolTransform_) Self().SetParent(poolTransform_);
}

void PoolDemo::OnPool() { Log::Info("OnPool"); }

void PoolDemo::OnReturnPool(bool setToPoolTransform) {
  Log::Info("OnReturnPool");
  PooledSample::OnReturnPool(setToPoolTransform);
}

void PoolObjectSample::OnPool() { Self().SetActive(true); }

void PoolObjectSample::OnReturnPool(bool setToPoolTransform) {
  Self().SetActive(false);
  PooledSample::OnReturnPool(setToPoolTransform);
}

}  // namespace Kivra
