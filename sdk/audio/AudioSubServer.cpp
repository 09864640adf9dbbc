/*
 * Passes itself to AudioServer, which reads SO at once, during OnCreate.
 */
#include "sdk/audio/AudioSubServer.h"

#include "sdk/audio/AudioServer.h"

namespace Kivra {

void AudioSubServer::OnCreate() { AudioServer::I()->InitSO(this); }

}  // namespace Kivra
