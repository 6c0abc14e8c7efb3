/*
 * Parses the window's size and starts the first scene. LaunchGame makes its checks before it
 * changes anything, so a call that throws leaves the requested and the loaded scene as they were.
 */
#include "app/launch.h"

#include "app/splash_meta.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"

namespace Pelorix {

WindowSize WindowSize::Parse(const std::string& text) {
  constexpr int64_t kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  const int64_t width = ParseInteger(sides.front()).value_or(0);
  const int64_t height = ParseInteger(sides.back()).value_or(0);
  // A side that is no number has become 0 and fails the range of 1 to 8192. The count is tested
  // too, because "540" alone would serve as both front and back, and "540x9x960" would lose its
  // middle.
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw EngineError(fmt::format("\"{}\" is no size; write it like 540x960", text));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

void LaunchGame(const std::string& sceneName) {
  constexpr const char* kFirstScene = "Splash";
  if (!Scenes::Exists(kFirstScene)) {
    throw EngineError(fmt::format("the game's content is missing from {}", Application::ContentDirectory()));
  }
  if (!sceneName.empty() && !Scenes::Exists(sceneName)) {
    throw EngineError(fmt::format("there is no scene \"{}\"", sceneName));
  }
  // Set before the load, so that the name is there when the first scene starts.
  SplashMeta::RequestedScene = sceneName;
  Scenes::LoadSingle(kFirstScene);
}

}  // namespace Pelorix
