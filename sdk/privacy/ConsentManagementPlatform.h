#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/SingletonComponent.h"

namespace Kivra::Privacy {

// Asks for the player's consent where that is required, and publishes the outcome for ad mediation to wait on.
class ConsentManagementPlatform : public SingletonComponent<ConsentManagementPlatform> {
 public:
  static bool IsShowConsentFormCompleted();  // The flow has ended, well or badly.
  static bool IsUserConsent();

  void InitializePrivacySettings() { RequestConsentInfo(); }
  bool CanRequestAds() const;
  void ShowPrivacyOptionsForm();  // Leaves the two flags as they are.

  bool requestOnStart = true;
  bool isShowTestEditor = false;
  std::vector<std::string> listTestDeviceHashedId;
  Action<bool> onConsentInfoUpdated;  // Runs once, when the options form closes; true means that it failed.

 protected:
  void OnStart() override;

 private:
  static void SetConsentForMediation(bool hasConsent);
  void RequestConsentInfo();
  void OnPrivacyOptionsClosed(const std::optional<std::string>& error);
};

}  // namespace Kivra::Privacy
