/*
 * Runs the consent flow: update the consent information, show the form if it is required, then
 * record the outcome. Each step is the callback of the one before, and both a failed update and a
 * closed form end in the same per-run Outcome, which the static getters read. The privacy options
 * form is a separate path that reports through onConsentInfoUpdated.
 */
#include "sdk/privacy/ConsentManagementPlatform.h"

#include "sdk/core/KivraLogger.h"
#include "services/ads/levelplay/LevelPlay.h"
#include "services/consent/ConsentService.h"

namespace Kivra::Privacy {
namespace {

using Services::ConsentService;
using Services::ConsentStatus;

constexpr char PREFIX[] = "[Kivra] ConsentManagementPlatform: ";

// Both flags are false until the flow ends, so a false isUserConsent means a refusal only once
// isCompleted is true.
struct Outcome {
  bool isCompleted = false;
  bool isUserConsent = false;
};

void Info(const std::string& message) { KivraLogger::LogInfo(PREFIX + message); }
void Error(const std::string& message) { KivraLogger::LogError(PREFIX + message); }

void OnFormClosed(const std::optional<std::string>& error) {
  const ConsentStatus status = ConsentService::Current().Status();
  Info("Đóng form consent, trạng thái consent hiện tại - " + ToText(status));
  if (error) {
    Error("Lỗi hiển thị form consent: " + *error);
  } else {
    Info("Hiển thị form consent thành công");
  }
  // Both flags are written together. A form error denies consent even if the status is Obtained.
  PerRun<Outcome>() = {.isCompleted = true, .isUserConsent = !error && status == ConsentStatus::Obtained};
}

void OnInfoUpdated(const std::optional<std::string>& error) {
  if (!error) {
    Info("Cập nhật consent thành công");
    // Nothing is completed yet on this path; OnFormClosed records the outcome.
    return ConsentService::Current().LoadAndShowConsentFormIfRequired(&OnFormClosed);
  }
  // The flow still ends, so that ads start; but only an earlier answer counts as consent.
  const ConsentStatus status = ConsentService::Current().Status();
  Error("Lỗi cập nhật consent: " + *error);
  Info("Cập nhật thông tin consent thất bại, trạng thái consent hiện tại - " + ToText(status));
  PerRun<Outcome>() = {.isCompleted = true, .isUserConsent = status == ConsentStatus::Obtained};
}

}  // namespace

bool ConsentManagementPlatform::IsShowConsentFormCompleted() { return PerRun<Outcome>().isCompleted; }
bool ConsentManagementPlatform::IsUserConsent() { return PerRun<Outcome>().isUserConsent; }
bool ConsentManagementPlatform::CanRequestAds() const { return ConsentService::Current().CanRequestAds(); }

void ConsentManagementPlatform::OnStart() {
  if (requestOnStart) RequestConsentInfo();
}

void ConsentManagementPlatform::SetConsentForMediation(bool hasConsent) {
  Services::LevelPlay::Current().setConsent(hasConsent);
}

// An outcome from an earlier request stays readable until this one ends.
void ConsentManagementPlatform::RequestConsentInfo() {
  ConsentService::Current().Update(&OnInfoUpdated);
  Info("Đang request consent info");
}

void ConsentManagementPlatform::ShowPrivacyOptionsForm() {
  Info("Đang hiển thị form privacy options...");
  ConsentService::Current().ShowPrivacyOptionsForm({this, &ConsentManagementPlatform::OnPrivacyOptionsClosed});
}

void ConsentManagementPlatform::OnPrivacyOptionsClosed(const std::optional<std::string>& error) {
  if (error) {
    Error("Lỗi hiển thị form privacy options: " + *error);
  } else {
    Info("Hiển thị form privacy options thành công");
  }
  // The callback is taken out before it runs, so it can set a new one for the next form without
  // that being wiped.
  std::exchange(onConsentInfoUpdated, nullptr)(error.has_value());
}

}  // namespace Kivra::Privacy
