#pragma once

namespace Kivra::Extensions::Spine2D {

// The package's settings asset. There is nothing to set.
struct SpineNameSettings {};

}  // namespace Kivra::Extensions::Spine2D
