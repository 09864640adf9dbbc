#pragma once

#include <string>

#include "engine/core/Event.h"
#include "services/ScriptedCall.h"

namespace Services {

struct PushMessage {
  std::string title;
  std::string body;
};

struct TokenReply {
  std::string token;
  std::string error;  // Empty on success.
};

// The local push-messaging service. It issues a token; messages come only from whoever raises the event.
class MessagingService {
 public:
  static MessagingService& Current();

  void GetToken(Engine::Action<const TokenReply&> onReply);

  Engine::Event<const std::string&> onTokenReceived;
  Engine::Event<const PushMessage&> onMessageReceived;
  ScriptedCall tokenRequest;
};

}  // namespace Services
