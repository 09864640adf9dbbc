/*
 * Switches a pooled object on when lent and off when returned, optionally re-parenting it.
 */
#include "sdk/pooling/PoolBase.h"

namespace Kivra {

void PoolBase::OnPool() { Self().SetActive(true); }

void PoolBase::OnReturnPool(bool setToPoolTransform) {
  Self().SetActive(false);
  if (setToPoolTransform && poolTransform_) Self().SetParent(poolTransform_);
}

}  // namespace Kivra
