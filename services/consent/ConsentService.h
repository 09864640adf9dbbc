#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "services/ScriptedCall.h"

namespace Services {

// A player who declined stays at `Required`, but is not asked again.
BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, NotRequired, Required, Obtained)

// The local keeper of the player's consent to personalised ads. Every request completes, and the answer is stored.
class ConsentService : public Engine::Object {
 public:
  using Callback = Engine::Action<const std::optional<std::string>&>;  // Given an error's message, or none.

  static ConsentService& Current();

  // Finds out whether consent is needed. Fails while the device is offline.
  void Update(Callback onDone);
  void LoadAndShowConsentFormIfRequired(Callback onDismissed);
  void ShowPrivacyOptionsForm(Callback onDismissed);  // The same form, to change the answer.

  ConsentStatus Status() const;
  bool CanRequestAds() const;

  bool isFormRequired = false;  // As in a region whose law asks for it.
  bool formFails = false;
  ScriptedCall update;

 private:
  void ShowForm(Callback onDismissed);

  bool isUpdated_ = false;
  Engine::Ref<Engine::SceneObject> form_;
};

}  // namespace Services
