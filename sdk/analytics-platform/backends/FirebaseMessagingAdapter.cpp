/*
 * Relays push tokens and messages from the messaging service to whoever has set the adapter's two
 * events. RequestPermission subscribes first and then asks for the token, so a token can arrive by
 * two paths. The service's own event goes straight to EventOnTokenReceived, while the reply to the
 * request fills the value that Token returns.
 */
#include "sdk/analytics-platform/backends/FirebaseMessagingAdapter.h"

#include "sdk/analytics-platform/PlatformLog.h"

namespace Kivra::AnalyticsPlatform {
namespace {

using Services::MessagingService;

void LogTokenReceived() { PlatformLog.Info("[Kivra] Firebase: Firebase token received: "); }

}  // namespace

void FirebaseMessagingAdapter::Initialize() {
  PlatformLog.Info("[Kivra] Register FirebaseMessagingAdapter");
  MessagingInstance::RegisterAdapter(std::make_shared<FirebaseMessagingAdapter>());
}

void FirebaseMessagingAdapter::RequestPermission() {
  MessagingService::Current().onTokenReceived.Add(this, &FirebaseMessagingAdapter::OnTokenReceived);
  MessagingService::Current().onMessageReceived.Add(this, &FirebaseMessagingAdapter::OnMessageReceived);
  GetFirebaseToken();
}

void FirebaseMessagingAdapter::GetFirebaseToken() {
  if (!FirebaseConfig::Instance()->LogFirebaseMessagingToken) return;
  MessagingService::Current().GetToken({this, &FirebaseMessagingAdapter::OnTokenReply});
}

void FirebaseMessagingAdapter::OnTokenReply(const Services::TokenReply& reply) {
  // An error reply leaves token_ as it was.
  if (!reply.error.empty()) return PlatformLog.Error("[Kivra] Firebase token error: {}", reply.error);
  token_ = reply.token;
  LogTokenReceived();
}

void FirebaseMessagingAdapter::OnTokenReceived(const std::string& token) {
  // With nobody listening the token is dropped without a log line; it is not kept for a later
  // listener.
  if (!EventOnTokenReceived) return;
  EventOnTokenReceived(token);
  LogTokenReceived();
}

void FirebaseMessagingAdapter::OnMessageReceived(const Services::PushMessage& message) {
  if (!EventOnMessageReceived) return;
  EventOnMessageReceived(message);
  PlatformLog.Info("[Kivra] Firebase: Firebase message received: {}", message.title);
}

}  // namespace Kivra::AnalyticsPlatform
