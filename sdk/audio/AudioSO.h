#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

struct AudioSOEntry {
  std::string Key;
  std::vector<ClipRef> Clips;
  int MaxClipIndex = 0;  // How many of the clips, from the first, may be played.
  std::vector<std::string> Locations;
};

// The sound table.
struct AudioSO {
  std::vector<AudioSOEntry> Entries;
};

}  // namespace Kivra
