/*
 * Wraps a shared response client in a small value type that forwards each question to it; copies
 * are cheap and go on sharing the same client.
 */
#pragma once

#include "services/ads/AdClients.h"

namespace Services {

// Describes the response to an ad request. Over no client, every answer is empty.
class ResponseInfo {
 public:
  explicit ResponseInfo(std::shared_ptr<IResponseInfoClient> client = nullptr) : client_(std::move(client)) {}

  std::vector<AdapterResponse> GetAdapterResponses() const {
    return client_ ? client_->GetAdapterResponses() : std::vector<AdapterResponse>{};
  }
  AdapterResponse GetLoadedAdapterResponseInfo() const {
    // The null here needs AdapterResponse to stay a type that can be made from nullptr; callers
    // must expect a null answer.
    return client_ ? client_->GetLoadedAdapterResponseInfo() : nullptr;
  }
  std::string GetMediationAdapterClassName() const { return client_ ? client_->GetMediationAdapterClassName() : ""; }
  AdExtras GetResponseExtras() const { return client_ ? client_->GetResponseExtras() : AdExtras{}; }
  std::string GetResponseId() const { return client_ ? client_->GetResponseId() : ""; }
  std::string ToString() const { return client_ ? client_->ToString() : ""; }

 private:
  std::shared_ptr<IResponseInfoClient> client_;
};

}  // namespace Services
