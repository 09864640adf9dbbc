#pragma once

#include "sdk/core/AdEnums.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Mediation {

// Turns one network's unit entries into adapters, and adds them to the controls.
class IAdapterFactory {
 public:
  virtual ~IAdapterFactory() = default;
  virtual Core::MediationType MediationType() const = 0;
  virtual void CreateAndRegisterAdapters(bool enableTesting) = 0;
};

}  // namespace Kivra::Mediation
