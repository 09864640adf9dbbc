#pragma once

#include "sdk/mediation/adapters/IMediationAdapter.h"

namespace Kivra::Mediation {

// Starts the AdMob network. It does not wait for consent, and every start counts as a success.
class AdmobMediationAdapter : public IMediationAdapter {
 public:
  static void Register();
  AdmobMediationAdapter();

  MediationType NetworkType() const override { return MediationType::admob; }
  bool IsInitialized() const override { return isInitialized_; }
  int Timeout() const override { return 10; }

  void Initialize(const MediationConfigSDK& config) override;
  void InitializeDone() { Report(true); }
  void InitializeFailed() { Report(false); }

 private:
  void Report(bool isSuccess);

  bool isInitialized_ = false;
};

}  // namespace Kivra::Mediation
