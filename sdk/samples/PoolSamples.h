#pragma once

#include "sdk/pooling/IPoolable.h"

// How a component takes part in pooling.
namespace Kivra {

// What both samples share: the two properties, and the way back to the pool's holder.
class PooledSample : public Component, public IPoolable {
 public:
  const std::string& PoolKey() const override { return poolKey_; }
  void SetPoolKey(std::string poolKey) override { poolKey_ = std::move(poolKey); }
  Ref<SceneObject> obj() const override { return GetObject(); }
  Ref<SceneObject> poolTransform() const override { return poolTransform_; }
  void SetPoolTransform(Ref<SceneObject> poolTransform) override { poolTransform_ = std::move(poolTransform); }

  void OnReturnPool(bool setToPoolTransform) override;

 private:
  std::string poolKey_;
  Ref<SceneObject> poolTransform_;
};

// Only reports its comings and goings.
class PoolDemo : public PooledSample {
 public:
  void OnPool() override;
  void OnReturnPool(bool setToPoolTransform) override;
};

// Is active while it is lent out.
class PoolObjectSample : public PooledSample {
 public:
  void OnPool() override;
  void OnReturnPool(bool setToPoolTransform) override;
};

}  // namespace Kivra
