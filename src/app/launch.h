#pragma once

#include <string>

namespace Pelorix {

// The window's title.
inline constexpr char kGameName[] = "Sunny Shoals";

struct WindowSize {
  // Reads "540x960"; throws EngineError for anything else.
  static WindowSize Parse(const std::string& text);

  int width = 0;
  int height = 0;
};

// Starts the game; it runs from the next frame on. With a scene's name, start-up ends in that scene instead
// of the tutorial or the menu. Throws EngineError when the content or that scene is missing.
void LaunchGame(const std::string& sceneName = "");

}  // namespace Pelorix
