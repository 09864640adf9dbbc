/*
 * Creates the object that carries a scene singleton, named after the component's type, and removes
 * surplus copies.
 */
#include "sdk/core/SingletonComponent.h"

#include "engine/Runtime.h"

namespace Kivra::Core {

Ref<SceneObject> CreateSingletonObject(const std::type_info& type) {
  return Runtime::IsShuttingDown() ? nullptr : SceneObject::Create(TypeName(type));
}

void DiscardDuplicate(SceneObject& duplicate) {
  duplicate.SetActive(false);
  Destroy(Ref<SceneObject>(&duplicate));
}

}  // namespace Kivra::Core
