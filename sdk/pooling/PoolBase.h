#pragma once

#include <string>

#include "sdk/pooling/IPoolable.h"

namespace Kivra {

// The usual pooled component: its object is active while it is handed out.
class PoolBase : public Component, public IPoolable {
 public:
  const std::string& PoolKey() const override { return poolKey_; }
  void SetPoolKey(std::string poolKey) override { poolKey_ = std::move(poolKey); }

  void OnPool() override;
  void OnReturnPool(bool setToPoolTransform) override;

  Ref<SceneObject> obj() const override { return GetObject(); }
  Ref<SceneObject> poolTransform() const override { return poolTransform_; }
  void SetPoolTransform(Ref<SceneObject> poolTransform) override { poolTransform_ = std::move(poolTransform); }

 private:
  std::string poolKey_;
  Ref<SceneObject> poolTransform_;
};

}  // namespace Kivra
