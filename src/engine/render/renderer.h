#pragma once

#include <string>

#include "engine/render/overlay.h"

namespace Pelorix {

// Draws the frame: each camera's view of the world, then the canvases. The lists are prepared in every frame
// without GL; the context is first needed when FrameLoop::Draw asks for a picture.
class Renderer {
 public:
  // The overlay must outlive the game's last frame.
  static void SetOverlay(Overlay* overlay);

  // What drawing the frame that was prepared last would take.
  static DrawCost Cost();

  // Draws that frame, with or without a window, and writes it as a PNG file. Throws EngineError.
  static void SavePicture(const std::string& path);
};

}  // namespace Pelorix
