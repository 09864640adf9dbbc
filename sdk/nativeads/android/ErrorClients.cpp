/*
 * Makes the C++ wrappers for Java errors, with null standing for no error, which is how a chain of
 * causes ends.
 */
#include "sdk/nativeads/android/ErrorClients.h"

#include "sdk/nativeads/android/ResponseInfoClient.h"

namespace Kivra::Mediation::AdmobNative::Android {

std::shared_ptr<IAdErrorClient> WrapAdError(JavaRef error) {
  return error ? std::make_shared<AdErrorClient>(std::move(error)) : nullptr;
}

std::shared_ptr<IResponseInfoClient> LoadAdErrorClient::GetResponseInfoClient() const {
  // The type tells the new client that its Java object is an error and not a loaded ad.
  return std::make_shared<ResponseInfoClient>(ResponseInfoClientType::AdError, error);
}

}  // namespace Kivra::Mediation::AdmobNative::Android
