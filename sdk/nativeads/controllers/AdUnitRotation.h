#pragma once

#include <string>
#include <vector>

namespace Kivra::Extensions::NativeAds {

// Ad unit ids that are used in turn. The turn survives a change of ids, and starts over when it is out of range.
struct AdUnitRotation {
  std::string Next() {  // Needs at least one id.
    if (index >= ids.size()) index = 0;
    const std::string& id = ids[index];
    index = (index + 1) % ids.size();
    return id;
  }

  std::vector<std::string> ids;
  size_t index = 0;
};

}  // namespace Kivra::Extensions::NativeAds
