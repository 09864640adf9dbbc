#pragma once

#include "sdk/mediation/adapters/IAdapterFactory.h"

namespace Kivra::Mediation {

// Makes the adapters of the LevelPlay network's unit entries.
class LevelplayAdapterFactory : public IAdapterFactory {
 public:
  static void RegisterFactory();

  Core::MediationType MediationType() const override { return Core::MediationType::ironSource; }
  void CreateAndRegisterAdapters(bool enableTesting) override;
};

}  // namespace Kivra::Mediation
