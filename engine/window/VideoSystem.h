#pragma once

namespace Engine {

// Holds the connection to the desktop; several may exist at once.
class VideoSystem {
 public:
  VideoSystem();  // Throws `StartupError` when there is no display.
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem();
};

}  // namespace Engine
