/*
 * Loads the scene's pool table into the server on creation.
 */
#include "sdk/pooling/PoolSubServer.h"

#include "sdk/pooling/PoolServer.h"

namespace Kivra {

void PoolSubServer::OnCreate() { PoolServer::I()->InitSO(this); }

}  // namespace Kivra
