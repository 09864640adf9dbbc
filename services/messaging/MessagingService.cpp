/*
 * Answers token requests with a local id, or with an error when the scripted call fails or the
 * device is offline.
 */
#include "services/messaging/MessagingService.h"

#include "engine/core/PerRun.h"
#include "services/LocalId.h"

namespace Services {

using namespace Engine;

MessagingService& MessagingService::Current() { return PerRun<MessagingService>(); }

void MessagingService::GetToken(Action<const TokenReply&> onReply) {
  tokenRequest.Answer([this, onReply](bool answered) {
    if (!answered || !Device::Current().isInternetReachable) return onReply({.error = "the service did not answer"});
    const std::string token = LocalId("messaging");
    // Listeners of the event hear of the token before the requester does; a failure does not raise
    // the event.
    onTokenReceived(token);
    onReply({.token = token});
  });
}

}  // namespace Services
