#pragma once

#include "sdk/analytics-platform/MessagingInstance.h"
#include "sdk/analytics-platform/remote/RemoteConfig.h"
#include "services/messaging/MessagingService.h"

namespace Kivra::Remote {

struct FirebaseConfig : RemoteConfig<FirebaseConfig> {
  bool LogFirebaseMessagingToken = false;  // Request the messaging token at the start.
};
BOOST_DESCRIBE_STRUCT(FirebaseConfig, (), (LogFirebaseMessagingToken))

}  // namespace Kivra::Remote

namespace Kivra::AnalyticsPlatform {

// Passes on the platform's tokens and messages. A token is never logged.
class FirebaseMessagingAdapter : public Object, public IMessagingAdapter {
 public:
  static void Initialize();

  EAnalyticsPlatform AnalyticsPlatform() const override { return EAnalyticsPlatform::Firebase; }
  const std::string& Token() const override { return token_; }
  void RequestPermission() override;
  void Dispose() override {}

  Action<const std::string&> EventOnTokenReceived;
  Action<const Services::PushMessage&> EventOnMessageReceived;

 private:
  void GetFirebaseToken();
  void OnTokenReply(const Services::TokenReply& reply);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const Services::PushMessage& message);

  std::string token_;
};

}  // namespace Kivra::AnalyticsPlatform
