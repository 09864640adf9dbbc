#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Action.h"

namespace Engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  float timeoutSeconds = 30;
};

struct HttpResponse {
  enum class Result { Success, ConnectionError, ProtocolError };

  Result result = Result::ConnectionError;
  int status = 0;
  std::string body;
  std::string error;  // Never holds the URL, which may carry a key.

  bool IsSuccess() const { return result == Result::Success; }
};

// Non-blocking HTTP and HTTPS, with certificates verified.
namespace Http {

// `onDone` runs once, on the main thread, in a later frame.
void Send(HttpRequest request, Action<const HttpResponse&> onDone);
int PendingCount();

std::string Escape(std::string_view text);
std::string EncodeForm(const HttpFields& fields);

void Poll();  // The frame loop's side.

}  // namespace Http
}  // namespace Engine
