/*
 * Decides whether the player must be asked for consent, shows the form and stores the answer. An
 * update makes the status known, the form writes the preference, and from then on that stored
 * answer outranks both the update and `isFormRequired`. The callbacks receive a message on failure
 * and nothing on success.
 */
#include "services/consent/ConsentService.h"

#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/Storage.h"
#include "engine/scene/Template.h"
#include "widgets/Prompt.h"
#include "widgets/SortingOrder.h"

namespace Services {
namespace {

using namespace Widgets;

constexpr char ANSWER_KEY[] = "Consent_Accepted";

Ref<SceneObject> MakeForm(const Action<bool>& onAnswer) {
  const auto canvas = MakeCanvas("ConsentForm", SortingOrder::CONSENT_FORM);
  const PopupParts frame =
      AddPrompt(canvas, "ConsentPopup",
                {.title = "Your Privacy",
                 .icon = "privacy",
                 .message = "Ads keep this game free. May we use your device's advertising ID to show ads that suit "
                            "you?\nYou can play either way."});
  AddButton(frame.footer, "Decline", "No Thanks", Theme::Neutral).button->onClick.Add([=] { onAnswer(false); });
  AddButton(frame.footer, "Accept", "Allow", Theme::Confirm).button->onClick.Add([=] { onAnswer(true); });
  frame.root->SetActive(true);
  canvas->GetObject()->KeepAcrossScenes();
  return canvas->GetObject();
}

}  // namespace

ConsentService& ConsentService::Current() { return PerRun<ConsentService>(); }

void ConsentService::Update(Callback onDone) {
  update.Answer({this, [this, onDone](bool succeeded) {
                   // Being offline is tested first, so it is the error reported even if the
                   // scripted call succeeded.
                   if (!Device::Current().isInternetReachable) return onDone("The device is offline");
                   if (!succeeded) return onDone("The request failed");
                   isUpdated_ = true;
                   onDone(std::nullopt);
                 }});
}

void ConsentService::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  // After a refusal the status is still `Required`, so the stored key is what keeps the form from
  // coming back.
  if (Status() == ConsentStatus::Required && !Prefs::Has(ANSWER_KEY)) return ShowForm(std::move(onDismissed));
  onDismissed(std::nullopt);
}

void ConsentService::ShowPrivacyOptionsForm(Callback onDismissed) { ShowForm(std::move(onDismissed)); }

void ConsentService::ShowForm(Callback onDismissed) {
  if (formFails) return onDismissed("The form could not be loaded");
  if (form_) return onDismissed("The form is already showing");
  // The form is let go and the answer stored before the callback runs, so the callback can read
  // the new status or open the form again.
  const Action<bool> onAnswer{this, [this, onDismissed](bool accepted) {
                                form_->SetActive(false);
                                Destroy(std::exchange(form_, nullptr));
                                Prefs::SetInt(ANSWER_KEY, accepted);
                                onDismissed(std::nullopt);
                              }};
  Assemble([&] { form_ = MakeForm(onAnswer); });
}

ConsentStatus ConsentService::Status() const {
  // A stored 1 gives `Obtained` and a stored 0 gives `Required`, even before any update in this
  // run.
  if (Prefs::Has(ANSWER_KEY)) return Prefs::GetInt(ANSWER_KEY) ? ConsentStatus::Obtained : ConsentStatus::Required;
  if (!isUpdated_) return ConsentStatus::Unknown;
  return isFormRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// Either answer allows requests, a refusal included. Without one, an unknown status holds them
// back.
bool ConsentService::CanRequestAds() const { return Prefs::Has(ANSWER_KEY) || Status() == ConsentStatus::NotRequired; }

}  // namespace Services
