/*
 * Declares the abstract side of ad errors and responses, linked by shared pointers. A load error
 * leads to its response info, which leads to the answers of the single networks, and these to
 * errors of their own; an error in turn leads on to its cause. The two event structs wrap one
 * error each.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdRequest.h"

// What a platform implements to describe its errors and responses. Callers read them through `AdError`, `LoadAdError`
// and `ResponseInfo`.
namespace Services {

class IAdErrorClient {
 public:
  virtual ~IAdErrorClient() = default;

  virtual int GetCode() const = 0;
  virtual std::string GetDomain() const = 0;
  virtual std::string GetMessage() const = 0;
  virtual std::shared_ptr<IAdErrorClient> GetCause() const = 0;
  virtual std::string ToString() const = 0;
};

// One mediated network's answer to a request.
class IAdapterResponseInfoClient {
 public:
  virtual ~IAdapterResponseInfoClient() = default;

  virtual std::string AdapterClassName() const = 0;
  virtual std::string AdSourceId() const = 0;
  virtual std::string AdSourceName() const = 0;
  virtual std::string AdSourceInstanceId() const = 0;
  virtual std::string AdSourceInstanceName() const = 0;
  virtual int64_t LatencyMillis() const = 0;
  virtual AdExtras AdUnitMapping() const = 0;
  // Inside this class the name `AdError` means this method, not the type that callers use.
  virtual std::shared_ptr<IAdErrorClient> AdError() const = 0;
  virtual std::string ToString() const = 0;
};

using AdapterResponse = std::shared_ptr<IAdapterResponseInfoClient>;

class IResponseInfoClient {
 public:
  virtual ~IResponseInfoClient() = default;

  // The vector is the caller's own, while its elements stay shared.
  virtual std::vector<AdapterResponse> GetAdapterResponses() const = 0;
  virtual AdapterResponse GetLoadedAdapterResponseInfo() const = 0;
  virtual std::string GetMediationAdapterClassName() const = 0;
  virtual AdExtras GetResponseExtras() const = 0;
  virtual std::string GetResponseId() const = 0;
  virtual std::string ToString() const = 0;
};

// Being an `IAdErrorClient`, a load error fits wherever a plain error is taken. `GetCause` gives
// the plain type, so the response info is reached from the outer error.
class ILoadAdErrorClient : public IAdErrorClient {
 public:
  virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const = 0;
};

struct LoadAdErrorClientEventArgs {
  std::shared_ptr<ILoadAdErrorClient> LoadAdErrorClient;
};

struct AdErrorClientEventArgs {
  std::shared_ptr<IAdErrorClient> AdErrorClient;
};

}  // namespace Services
