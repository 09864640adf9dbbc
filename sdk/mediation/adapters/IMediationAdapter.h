#pragma once

#include "engine/core/Object.h"
#include "sdk/core/AdEnums.h"
#include "sdk/mediation/Mediation.h"

namespace Kivra::Remote {
struct MediationConfigSDK;
}

namespace Kivra::Mediation {

// Starts one network, and reports the result to `AdManager`.
class IMediationAdapter : public Object {
 public:
  virtual MediationType NetworkType() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual int Timeout() const = 0;  // Seconds.
  virtual void Initialize(const MediationConfigSDK& config) = 0;
};

}  // namespace Kivra::Mediation
