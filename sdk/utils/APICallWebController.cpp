/*
 * Wraps web requests in routines that wait for the answer and then call back. The GET and POST
 * variants only build the request and meet in `Call`, which adds the logging. Pictures go to
 * `Exchange` directly, as their body must be decoded before the callback.
 */
#include "sdk/utils/APICallWebController.h"

#include <memory>

#include "engine/core/Text.h"
#include "engine/platform/Log.h"

namespace Kivra::APICallWebController {
namespace {

// Delivers the answer from within the routine, so that stopping the routine also silences the callback.
Routine Exchange(HttpRequest request, Action<const HttpResponse&> onAnswer) {
  // The answer may arrive after the routine was stopped and its locals are gone, so the slot is
  // shared with the HTTP callback. Being optional, it also tells whether an answer has come.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Http::Send(std::move(request), [answer](const HttpResponse& response) { *answer = response; });
  co_await Until([&] { return answer->has_value(); });
  onAnswer(**answer);
}

void LogOutcome(const std::string& page, const HttpResponse& response) {
  if (response.IsSuccess()) return Log::Info("{}:\nReceived: {}", page, response.body);
  const bool isHttpError = response.result == HttpResponse::Result::ProtocolError;
  Log::Error("{}: {}: {}", page, isHttpError ? "HTTP Error" : "Error", response.error);
}

Routine Call(HttpRequest request, Callback actionSuccess) {
  // The log names only what follows the last slash: "shop/list?id=3" gives "list?id=3". Without a
  // slash `rfind` gives `npos`, which plus one wraps to 0, so the whole text is kept. This must
  // happen before the request is moved away.
  const std::string page = request.url.substr(request.url.rfind('/') + 1);
  return Exchange(std::move(request), [page, actionSuccess](const HttpResponse& response) {
    LogOutcome(page, response);
    actionSuccess(response.IsSuccess(), response);
  });
}

HttpRequest FormPost(std::string uri, std::string body, HttpFields headers = {}) {
  // Header names ignore case, so a caller's "content-type" counts too and suppresses the default
  // instead of being sent beside it.
  const bool hasType =
      std::ranges::any_of(headers, [](const auto& each) { return ToLower(each.first) == "content-type"; });
  if (!hasType) headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  return {.method = "POST", .url = std::move(uri), .headers = std::move(headers), .body = std::move(body)};
}

}  // namespace

Routine GetRequest(std::string uri, Callback actionSuccess) { return Call({.url = std::move(uri)}, actionSuccess); }

Routine GetRequest(std::string uri, std::string header, std::string parrams, Callback actionSuccess) {
  return Call({.url = std::move(uri), .headers = {{header, parrams}}}, actionSuccess);
}

Routine PostRequest(std::string uri, std::string postData, Callback actionSuccess) {
  return Call(FormPost(std::move(uri), std::move(postData)), actionSuccess);
}

Routine PostRequest(std::string uri, const HttpFields& form, Callback actionSuccess) {
  return PostRequest(std::move(uri), Http::EncodeForm(form), actionSuccess);
}

Routine PostRequest(std::string uri, std::string header, std::string parrams, const HttpFields& form,
                    Callback actionSuccess) {
  // The caller's header may itself be the content type, but the body is form-encoded all the same.
  return Call(FormPost(std::move(uri), Http::EncodeForm(form), {{header, parrams}}), actionSuccess);
}

Routine GetTexture(std::string url, Action<bool, const std::optional<Texture>&> callbackSuccess) {
  return Exchange({.url = std::move(url)}, [callbackSuccess](const HttpResponse& response) {
    // A failed request and a body that does not decode both end as false with an empty optional.
    // The texture is a local of this lambda, so a callback that wants to keep it must copy it.
    const std::optional<Texture> texture = response.IsSuccess() ? Texture::Decode(response.body) : std::nullopt;
    if (!texture) Log::Info(response.IsSuccess() ? "The answer is not a picture" : response.error);
    callbackSuccess(texture.has_value(), texture);
  });
}

}  // namespace Kivra::APICallWebController
