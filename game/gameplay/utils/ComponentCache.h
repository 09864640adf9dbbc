#pragma once

#include <map>
#include <typeindex>

#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"

namespace Kettlemoor::GamePlay::Utils {

// Remembers the components that were found on one object, by type. A miss is not remembered.
class ComponentMap {
 public:
  template <class T>
  Ref<T> Find(const SceneObject& object) {
    const auto known = components_.find(typeid(T));
    if (known != components_.end()) return known->second.template As<T>();
    const Ref<T> found = object.Get<T>();
    if (found) components_.emplace(typeid(T), found.template As<Component>());
    return found;
  }
  void Clear() { components_.clear(); }

 private:
  std::map<std::type_index, Ref<Component>> components_;
};

// Cached component look-ups on any object.
class ComponentCache {
 public:
  template <class T>
  static Ref<T> GetCachedComponent(const Ref<SceneObject>& object) {
    return object ? PerRun<ComponentCache>()._cache[object].template Find<T>(*object) : nullptr;
  }
  static void ClearCache(const Ref<SceneObject>& object) { PerRun<ComponentCache>()._cache.erase(object); }
  static void ClearAllCache() { PerRun<ComponentCache>()._cache.clear(); }

 private:
  std::map<Ref<SceneObject>, ComponentMap> _cache;
};

// A component with cached look-ups on its own object.
class CachedComponent : public Component {
 public:
  template <class T>
  Ref<T> GetCachedComponent() {
    return _componentCache.Find<T>(Self());
  }

 protected:
  void OnDestroy() override { _componentCache.Clear(); }

 private:
  ComponentMap _componentCache;
};

}  // namespace Kettlemoor::GamePlay::Utils
