#pragma once

#include <string>

#include "engine/core/event.h"

namespace Pelorix {

// Facts about the running program, and the notices of its life cycle.
class Application {
 public:
  struct Settings {
    std::string dataDirectory;
    std::string contentDirectory;
    // Empty for the build's own.
    std::string version;
    bool debugBuild = false;
    // No window, no sound device and no browser: the game is being played by a script.
    bool headless = true;
  };

  // True when the app goes to the background or is about to quit, false when it is back.
  static inline Event<bool> OnPause;
  static inline Event<> OnQuit;
  static inline Event<std::string> OnUrlOpened;
  // An address that OpenUrl handed on but that no browser took after all: its opener failed in a later frame.
  static inline Event<std::string> OnUrlFailed;

  static void Configure(Settings settings);
  // The "content" folder beside the executable.
  static std::string DefaultContentDirectory();
  static std::string DefaultDataDirectory();

  static const std::string& DataDirectory();
  static const std::string& ContentDirectory();
  static std::string Version();
  static std::string Identifier();
  static bool IsDebugBuild();
  static bool IsHeadless();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Only http and https addresses are opened. False when no browser can take it, as without a window, where
  // there is none. On Linux true means that the desktop's opener, found on PATH, has the address and runs on
  // its own: the frame never waits for it, OnUrlFailed tells if it fails, and while it runs a second call for
  // the same address starts no other.
  static bool OpenUrl(const std::string& url);

  static void SetPaused(bool paused);
  // Delivers the pause and the quit notice; the main loop then ends.
  static void Quit();
  static bool IsQuitting();
};

}  // namespace Pelorix
