/*
 * Wraps the Java response of an ad or error, and the adapter entries inside it, behind
 * platform-neutral interfaces. The Java objects are taken at construction, but their values are
 * fetched by getter name on each call. The two classes differ in their `Ask` helper: one tolerates
 * a missing object and the other demands it.
 */
#pragma once

#include "sdk/core/JavaCalls.h"
#include "sdk/nativeads/NativeAds.h"
#include "services/ads/AdClients.h"

namespace Kivra::Mediation::AdmobNative::Android {

// Names the kind of Java object a response comes from; the constructor treats both alike.
enum class ResponseInfoClientType { AdLoaded, AdError };

// The response that a Java ad or load error had when this was made. Without one, every answer is empty.
class ResponseInfoClient : public IResponseInfoClient {
 public:
  ResponseInfoClient(ResponseInfoClientType type, const JavaRef& source);

  std::vector<AdapterResponse> GetAdapterResponses() const override;
  AdapterResponse GetLoadedAdapterResponseInfo() const override;
  std::string GetMediationAdapterClassName() const override { return Ask<std::string>("getMediationAdapterClassName"); }
  AdExtras GetResponseExtras() const override;
  std::string GetResponseId() const override { return Ask<std::string>("getResponseId"); }
  std::string ToString() const override { return Ask<std::string>("toString"); }

 private:
  // Without a response this gives a value-initialized `T`, such as an empty string or a null
  // reference. Callers that go on to use a returned reference must therefore check it.
  template <class T>
  T Ask(const char* getter) const {
    return _androidResponseInfo ? _androidResponseInfo->Call<T>(getter) : T{};
  }

  // Null when the source had no response; set only in the constructor.
  JavaRef _androidResponseInfo;
};

class AdapterResponseInfoClient : public IAdapterResponseInfoClient {
 public:
  explicit AdapterResponseInfoClient(JavaRef response) : _adapterResponseInfo(std::move(response)) {}

  std::string AdapterClassName() const override { return Ask<std::string>("getAdapterClassName"); }
  std::string AdSourceId() const override { return Ask<std::string>("getAdSourceId"); }
  std::string AdSourceName() const override { return Ask<std::string>("getAdSourceName"); }
  std::string AdSourceInstanceId() const override { return Ask<std::string>("getAdSourceInstanceId"); }
  std::string AdSourceInstanceName() const override { return Ask<std::string>("getAdSourceInstanceName"); }
  int64_t LatencyMillis() const override { return Ask<int64_t>("getLatencyMillis"); }
  AdExtras AdUnitMapping() const override;
  std::shared_ptr<IAdErrorClient> AdError() const override;
  std::string ToString() const override { return Ask<std::string>("toString"); }

 private:
  // `T` must match what the Java getter returns, as `int64_t` does for the latency.
  template <class T>
  T Ask(const char* getter) const {
    return NotNull(_adapterResponseInfo).Call<T>(getter);
  }

  // The constructor accepts a null reference, but the first getter then fails in `NotNull`.
  JavaRef _adapterResponseInfo;
};

}  // namespace Kivra::Mediation::AdmobNative::Android
