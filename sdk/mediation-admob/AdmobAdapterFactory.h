#pragma once

#include "sdk/mediation/adapters/IAdapterFactory.h"

namespace Kivra::Mediation {

// Makes the adapters of the AdMob network's unit entries.
class AdmobAdapterFactory : public IAdapterFactory {
 public:
  static void RegisterFactory();

  Core::MediationType MediationType() const override { return Core::MediationType::admob; }
  void CreateAndRegisterAdapters(bool enableTesting) override;
};

}  // namespace Kivra::Mediation
