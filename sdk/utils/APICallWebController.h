#pragma once

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "sdk/core/Kivra.h"

// Web requests as routines for the caller to start: `StartRoutine(GetRequest(uri, {this, &Shop::OnAnswer}))`. The
// outcome is logged and handed to the callback, which must take what it needs from the answer before it returns.
namespace Kivra::APICallWebController {

using Callback = Action<bool, const HttpResponse&>;

// `header` names one request header and `parrams` is its value.
Routine GetRequest(std::string uri, Callback actionSuccess);
Routine GetRequest(std::string uri, std::string header, std::string parrams, Callback actionSuccess);
Routine PostRequest(std::string uri, std::string postData, Callback actionSuccess);  // Already form-encoded.
Routine PostRequest(std::string uri, const HttpFields& form, Callback actionSuccess);
Routine PostRequest(std::string uri, std::string header, std::string parrams, const HttpFields& form,
                    Callback actionSuccess);

Routine GetTexture(std::string url, Action<bool, const std::optional<Texture>&> callbackSuccess);

}  // namespace Kivra::APICallWebController
