#pragma once

namespace Pelorix {

// The window and its GL ES 3 context. Opening throws EngineError with one line that says what is missing.
class Window {
 public:
  // A size of 0 picks a portrait window that fits the display.
  static void Open(const char* title, int width, int height);
  // Makes sure that there is a GL context; without a window it is one that needs no display. Such a context's
  // own surface is tiny: draw into a framebuffer.
  static void EnsureContext();
  static bool IsOpen();

  // Hands the system's events to InputQueue, Screen and Application.
  static void PumpEvents();
  static void Present();
  // Shows or hides the on-screen keyboard, where there is one.
  static void SetTyping(bool typing);
  static void Close();
};

}  // namespace Pelorix
