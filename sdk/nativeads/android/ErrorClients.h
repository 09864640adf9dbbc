/*
 * Presents Java error objects through the ad interfaces, asking Java anew at each query. One
 * template serves plain and load errors, and the load error adds the response info. `GetCause` and
 * `WrapAdError` work together: each cause becomes a wrapper that can be asked for its own cause,
 * until Java returns null.
 */
#pragma once

#include "sdk/core/JavaCalls.h"
#include "sdk/nativeads/NativeAds.h"
#include "services/ads/AdClients.h"

namespace Kivra::Mediation::AdmobNative::Android {

std::shared_ptr<IAdErrorClient> WrapAdError(JavaRef error);  // None for null.

// A Java error object. Each query is one call into Java, and throws when the object is null.
template <class Interface>
class JavaAdError : public Interface {
 public:
  // Null is accepted here and shows up only at the first query, which then throws.
  explicit JavaAdError(JavaRef javaError) : error(std::move(javaError)) {}

  int GetCode() const override { return NotNull(error).template Call<int>("getCode"); }
  std::string GetDomain() const override { return Text("getDomain"); }
  std::string GetMessage() const override { return Text("getMessage"); }
  std::string ToString() const override { return Text("toString"); }
  std::shared_ptr<IAdErrorClient> GetCause() const override {
    return WrapAdError(NotNull(error).template Call<JavaRef>("getCause"));
  }

 protected:
  JavaRef error;

 private:
  std::string Text(const char* getter) const { return NotNull(error).template Call<std::string>(getter); }
};

using AdErrorClient = JavaAdError<IAdErrorClient>;

class LoadAdErrorClient : public JavaAdError<ILoadAdErrorClient> {
 public:
  using JavaAdError::JavaAdError;

  std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() const override;
};

}  // namespace Kivra::Mediation::AdmobNative::Android
