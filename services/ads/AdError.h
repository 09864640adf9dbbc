#pragma once

#include <optional>

#include "services/ads/ResponseInfo.h"

namespace Services {

// Why an ad could not be shown. Platforms may give no details; every answer is then empty or 0.
class AdError {
 public:
  explicit AdError(std::shared_ptr<IAdErrorClient> client = nullptr) : client_(std::move(client)) {}

  int GetCode() const { return client_ ? client_->GetCode() : 0; }
  std::string GetDomain() const { return client_ ? client_->GetDomain() : ""; }
  std::string GetMessage() const { return client_ ? client_->GetMessage() : ""; }
  std::optional<AdError> GetCause() const {
    const auto cause = client_ ? client_->GetCause() : nullptr;
    return cause ? std::optional(AdError(cause)) : std::nullopt;
  }
  std::string ToString() const { return client_ ? client_->ToString() : ""; }

 private:
  std::shared_ptr<IAdErrorClient> client_;
};

// Why an ad could not be loaded.
class LoadAdError : public AdError {
 public:
  explicit LoadAdError(std::shared_ptr<ILoadAdErrorClient> client = nullptr)
      : AdError(client), loadClient_(std::move(client)) {}

  ResponseInfo GetResponseInfo() const {
    return ResponseInfo(loadClient_ ? loadClient_->GetResponseInfoClient() : nullptr);
  }

 private:
  std::shared_ptr<ILoadAdErrorClient> loadClient_;
};

// An error whose details are known on the spot: `LoadAdError(std::make_shared<LocalAdError>(3, "local", "No fill"))`.
class LocalAdError : public ILoadAdErrorClient {
 public:
  LocalAdError(int code, std::string domain, std::string message)
      : code_(code), domain_(std::move(domain)), message_(std::move(message)) {}

  int GetCode() const override { return code_; }
  std::string GetDomain() const override { return domain_; }
  std::string GetMessage() const override { return message_; }
  std::shared_ptr<IAdErrorClient> GetCause() const override { return nullptr; }
  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override { return nullptr; }
  std::string ToString() const override { return domain_ + " error " + std::to_string(code_) + ": " + message_; }

 private:
  int code_;
  std::string domain_;
  std::string message_;
};

}  // namespace Services
