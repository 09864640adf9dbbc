/*
 * Keeps adapter factories in two separate stores, both held through `PerRun`. The registry is a
 * locked list that `GetFactory` searches by network. `AdapterFactory` maps package names to
 * makers, runs a maker on request and keeps its product.
 */
#include "sdk/mediation/adapters/AdapterFactoryRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/PerRun.h"
#include "sdk/mediation/MediationLog.h"

namespace Kivra::Mediation {
namespace {

struct Registered {
  std::mutex _lock;
  std::vector<std::shared_ptr<IAdapterFactory>> _factories;
};

struct Provided {
  std::map<std::string, std::function<std::shared_ptr<IAdapterFactory>()>> makers;
  std::shared_ptr<IAdapterFactory> adapterFactory;
};

}  // namespace

void AdapterFactoryRegistry::RegisterFactory(std::shared_ptr<IAdapterFactory> factory) {
  if (!factory) return DefaultLog.Error("Cannot register null adapter factory");
  const std::lock_guard lock(PerRun<Registered>()._lock);
  PerRun<Registered>()._factories.push_back(factory);
  DefaultLog.Info("Registered adapter factory for {}", factory->MediationType());
}

std::vector<std::shared_ptr<IAdapterFactory>> AdapterFactoryRegistry::GetAllFactories() {
  const std::lock_guard lock(PerRun<Registered>()._lock);
  // The copy is made under the lock, so callers can walk it while others register.
  return PerRun<Registered>()._factories;
}

std::shared_ptr<IAdapterFactory> AdapterFactoryRegistry::GetFactory(MediationType network) {
  // Walks a copy, so the lock is free again while the factories are asked. Of two for one network
  // the first registered wins.
  for (const auto& factory : GetAllFactories()) {
    if (factory->MediationType() == network) return factory;
  }
  return nullptr;
}

bool AdapterFactoryRegistry::HasFactory(MediationType network) { return GetFactory(network) != nullptr; }

void AdapterFactoryRegistry::Clear() {
  const std::lock_guard lock(PerRun<Registered>()._lock);
  PerRun<Registered>()._factories.clear();
}

void AdapterFactory::Provide(const std::string& assemblyName, std::function<std::shared_ptr<IAdapterFactory>()> make) {
  // A repeated name replaces its maker, which has no effect once a factory has been kept.
  PerRun<Provided>().makers[assemblyName] = std::move(make);
}

std::shared_ptr<IAdapterFactory> AdapterFactory::GetAdapterFactory(const std::string& assemblyName) {
  Provided& provided = PerRun<Provided>();
  if (provided.adapterFactory) return provided.adapterFactory;
  if (!provided.makers.contains(assemblyName)) {
    throw std::runtime_error(
        fmt::format("{}.AdapterFactory,{} type could not be found.", PlatformNamespace, assemblyName));
  }
  // A maker that returns null leaves nothing kept, so the next call runs a maker again.
  return provided.adapterFactory = provided.makers.at(assemblyName)();
}

}  // namespace Kivra::Mediation
