/*
 * Reads ad response details out of Java and turns them into C++ lists, dictionaries and wrapper
 * objects. A response that is missing yields empty results, and each adapter entry gets its own
 * client over its Java object.
 */
#include "sdk/nativeads/android/ResponseInfoClient.h"

#include "sdk/nativeads/android/ErrorClients.h"
#include "sdk/nativeads/android/Utils.h"

namespace Kivra::Mediation::AdmobNative::Android {

// The type is unnamed because `getResponseInfo` serves either kind of source. The source must not
// be null, though its response may be.
ResponseInfoClient::ResponseInfoClient(ResponseInfoClientType, const JavaRef& source)
    : _androidResponseInfo(NotNull(source).Call<JavaRef>("getResponseInfo")) {}

std::vector<AdapterResponse> ResponseInfoClient::GetAdapterResponses() const {
  std::vector<AdapterResponse> responses;
  // Without this return, `Ask` would give a null list and `NotNull` would reject it.
  if (!_androidResponseInfo) return responses;
  const auto list = Ask<JavaRef>("getAdapterResponses");
  for (int i = 0, size = NotNull(list).Call<int>("size"); i < size; ++i) {
    responses.push_back(std::make_shared<AdapterResponseInfoClient>(list->Call<JavaRef>("get", i)));
  }
  return responses;
}

AdapterResponse ResponseInfoClient::GetLoadedAdapterResponseInfo() const {
  const auto response = Ask<JavaRef>("getLoadedAdapterResponseInfo");
  return response ? std::make_shared<AdapterResponseInfoClient>(response) : nullptr;
}

AdExtras ResponseInfoClient::GetResponseExtras() const {
  // With no response, `Ask` gives a null bundle, which `GetDictionary` turns into an empty
  // dictionary.
  return Utils::GetDictionary(Ask<JavaRef>("getResponseExtras"));
}

AdExtras AdapterResponseInfoClient::AdUnitMapping() const {
  return Utils::GetDictionary(Ask<JavaRef>("getCredentials"));
}

std::shared_ptr<IAdErrorClient> AdapterResponseInfoClient::AdError() const {
  return WrapAdError(Ask<JavaRef>("getAdError"));
}

}  // namespace Kivra::Mediation::AdmobNative::Android
