#include "game/Program.h"

namespace Kettlemoor {

Engine::Program MakeProgram() {
  return {
      .name = "Mogwicks",
      .identifier = "com.kettlemoor.mogwicks",
      .version = "1.0.0",
      .icon = "ui/app_icon",
      .scenes = {{"Loading", [] {}}},
  };
}

}  // namespace Kettlemoor
