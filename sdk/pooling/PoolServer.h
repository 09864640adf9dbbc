#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "sdk/core/SingletonComponent.h"
#include "sdk/pooling/IPoolable.h"
#include "sdk/pooling/PoolSubServer.h"

namespace Kivra {

// Keeps idle instances of templates for reuse, by key and variant. It goes away with its scene.
class PoolServer : public SingletonComponent<PoolServer> {
 public:
  // Starts afresh from the sub-server's table; of two rows with one key the first counts.
  void InitSO(Ref<PoolSubServer> subServer);
  // Adds a key until the next `InitSO`. Only its first variant is ever handed out.
  void CreateNewPool(const std::string& key, std::vector<Template> templates, int countStartSpawn);

  // An idle object of the key or else a new one; none for an unknown key. An index out of range means any variant.
  Ref<IPoolable> Pool(const std::string& key, int index = -1);
  template <class T>
  Ref<T> Pool(const std::string& key, int index = -1) {
    return Pool(key, index).As<T>();
  }

  // A destroyed object, or one of another table, is ignored. After a delay (game time) it is always re-parented.
  void ReturnPool(Ref<IPoolable> poolable, float delay = 0, bool setToPoolTransform = true);
  // Repeats the return hook of every idle object; those that are handed out stay out.
  void ReturnAll(bool setToPoolTransform = true);

  int GetMaxIndex(const std::string& key) const { return _referencs.at(key).MaxTemplateIndex; }

 private:
  void AddPool(const std::string& key, const PoolSOEntry& entry);
  Ref<IPoolable> TakeIdle(const std::string& poolId);
  Ref<IPoolable> Spawn(const std::string& poolId, const Template& variant);
  Routine ReturnAfter(Ref<IPoolable> poolable, float delay);

  Ref<PoolSubServer> _subServer;
  std::map<std::string, std::deque<Ref<IPoolable>>> _pools;
  std::map<std::string, PoolSOEntry> _referencs;
};

}  // namespace Kivra
