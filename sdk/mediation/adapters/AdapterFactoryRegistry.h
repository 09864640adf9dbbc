#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "sdk/mediation/adapters/IAdapterFactory.h"

namespace Kivra::Mediation {

// The networks' factories, in the order they registered. Usable from any thread.
namespace AdapterFactoryRegistry {

void RegisterFactory(std::shared_ptr<IAdapterFactory> factory);
std::shared_ptr<IAdapterFactory> GetFactory(MediationType network);
std::vector<std::shared_ptr<IAdapterFactory>> GetAllFactories();
bool HasFactory(MediationType network);
void Clear();

}  // namespace AdapterFactoryRegistry

// Finds a factory that ships apart from the SDK by the name of its package.
namespace AdapterFactory {

inline constexpr char PlatformNamespace[] = "Kivra.Mediation";

void Provide(const std::string& assemblyName, std::function<std::shared_ptr<IAdapterFactory>()> make);
// The first one made is kept, whatever name is asked for later. Throws for a name that nobody provided.
std::shared_ptr<IAdapterFactory> GetAdapterFactory(const std::string& assemblyName);

}  // namespace AdapterFactory
}  // namespace Kivra::Mediation
