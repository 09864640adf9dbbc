#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// A component whose object the `PoolServer` lends out and takes back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;

  // The queue that the object belongs to: the key, an underscore and the template's index.
  virtual const std::string& PoolKey() const = 0;
  virtual void SetPoolKey(std::string poolKey) = 0;

  virtual void OnPool() = 0;
  virtual void OnReturnPool(bool setToPoolTransform) = 0;

  virtual Ref<SceneObject> obj() const = 0;
  Ref<SceneObject> trans() const { return obj(); }  // An object is its own transform.

  // Where idle objects wait.
  virtual Ref<SceneObject> poolTransform() const = 0;
  virtual void SetPoolTransform(Ref<SceneObject> poolTransform) = 0;
};

}  // namespace Kivra
