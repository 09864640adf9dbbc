/*
 * Lends out scene objects and queues them again when they come back, one queue for each key and
 * variant. Pool picks a variant, takes the object that has waited longest or spawns one, then runs
 * its hook; ReturnPool runs the opposite hook and queues it. The pool id stored in the object at
 * spawn leads it back to its queue, and being inactive is what marks it as free.
 */
#include "sdk/pooling/PoolServer.h"

#include "engine/platform/Random.h"
#include "sdk/core/KivraLogger.h"

namespace Kivra {
namespace {

std::string PoolId(const std::string& key, size_t index) { return fmt::format("{}_{}", key, index); }

// One that is about to be destroyed would vanish from its next user's hands.
bool IsUsable(const Ref<IPoolable>& poolable) { return poolable && !poolable->obj()->IsDoomed(); }

// With a maximum of 3, index 2 is kept, while -1 or 5 draws a random variant. With a maximum of 0
// or 1 the answer is variant 0.
int ResolveIndex(const PoolSOEntry& entry, int index) {
  if (index >= 0 && index < entry.MaxTemplateIndex) return index;
  return entry.MaxTemplateIndex > 1 ? Random::Range(0, entry.MaxTemplateIndex) : 0;
}

}  // namespace

void PoolServer::InitSO(Ref<PoolSubServer> subServer) {
  _subServer = subServer;
  _referencs.clear();
  _pools.clear();
  for (const PoolSOEntry& entry : subServer->SO.Entries) {
    if (!_referencs.contains(entry.Key)) AddPool(entry.Key, entry);
  }
}

void PoolServer::CreateNewPool(const std::string& key, std::vector<Template> templates, int countStartSpawn) {
  if (_referencs.contains(key)) return KivraLogger::LogError("Key already exists");
  AddPool(key, {.Templates = std::move(templates), .CountStartSpawn = countStartSpawn});
  KivraLogger::LogDebug("Create new pool " + key);
}

Ref<IPoolable> PoolServer::Pool(const std::string& key, int index) {
  const auto row = _referencs.find(key);
  if (row == _referencs.end()) return nullptr;

  const int variant = ResolveIndex(row->second, index);
  const std::string poolId = PoolId(key, variant);
  Ref<IPoolable> poolable = TakeIdle(poolId);
  // The maximum index must not exceed the number of templates, since at() throws for a variant
  // that has none.
  if (!poolable) poolable = Spawn(poolId, row->second.Templates.at(variant));
  poolable->OnPool();
  return poolable;
}

void PoolServer::ReturnPool(Ref<IPoolable> poolable, float delay, bool setToPoolTransform) {
  if (!IsUsable(poolable) || !_pools.contains(poolable->PoolKey())) return;
  if (delay > 0) {
    // The routine calls back without a delay, so both checks run again and an object destroyed in
    // the meantime is dropped.
    StartRoutine(ReturnAfter(poolable, delay));
    return;
  }
  // Copied before the hook runs, so the queue is settled whatever the hook does to the object.
  const std::string poolId = poolable->PoolKey();
  poolable->OnReturnPool(setToPoolTransform);
  _pools[poolId].push_back(poolable);
}

void PoolServer::ReturnAll(bool setToPoolTransform) {
  // Over a copy, since a hook may use the pools.
  for (const auto& [poolId, idle] : std::map(_pools)) {
    for (const Ref<IPoolable>& poolable : idle) {
      if (IsUsable(poolable)) poolable->OnReturnPool(setToPoolTransform);
    }
  }
}

void PoolServer::AddPool(const std::string& key, const PoolSOEntry& entry) {
  _referencs.emplace(key, entry);
  for (size_t variant = 0; variant < entry.Templates.size(); ++variant) {
    const std::string poolId = PoolId(key, variant);
    auto& idle = _pools[poolId];
    for (int i = 0; i < entry.CountStartSpawn; ++i) idle.push_back(Spawn(poolId, entry.Templates[variant]));
  }
}

Ref<IPoolable> PoolServer::TakeIdle(const std::string& poolId) {
  auto& idle = _pools.at(poolId);
  while (!idle.empty()) {
    const Ref<IPoolable> head = idle.front();
    idle.pop_front();
    if (!IsUsable(head)) continue;
    // An active one was returned twice and is in use again.
    return head->obj()->IsActiveInHierarchy() ? nullptr : head;
  }
  return nullptr;
}

Ref<IPoolable> PoolServer::Spawn(const std::string& poolId, const Template& variant) {
  const Ref<SceneObject> home = _subServer ? _subServer->GetObject() : GetObject();
  const Ref<SceneObject> object = variant.Instantiate(home);
  // TakeIdle would take an active object for one in use, so new ones start inactive.
  object->SetActive(false);

  const Ref<IPoolable> poolable = object->Get<IPoolable>();
  poolable->SetPoolKey(poolId);
  poolable->SetPoolTransform(home);
  return poolable;
}

Routine PoolServer::ReturnAfter(Ref<IPoolable> poolable, float delay) {
  co_await Seconds{delay};
  ReturnPool(poolable);
}

}  // namespace Kivra
