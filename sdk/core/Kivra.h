#pragma once

namespace Engine {}
namespace Widgets {}

// The SDK's prelude: inside `Kivra`, the engine, the widget kit and the foundation need no prefix.
//
// Every singleton and saved record is reached in the same way, with an arrow: `PoolServer::I()->ReturnPool(item)`.
namespace Kivra {

namespace Core {}
namespace Data {}
namespace Logger {}

using namespace Engine;
using namespace Widgets;
using namespace Core;
using namespace Data;
using namespace Logger;

}  // namespace Kivra
