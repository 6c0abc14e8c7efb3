#include "app/launch.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Pelorix {

WindowSize WindowSize::Parse(const std::string& text) {
  constexpr int64_t kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, 'x');
  const int64_t width = ParseInteger(sides.front()).value_or(0);
  const int64_t height = ParseInteger(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw EngineError(fmt::format("\"{}\" is no size; write it like 540x960", text));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

void LaunchGame(const std::string& sceneName) {
  if (sceneName.empty()) return;
  if (!Scenes::Exists(sceneName)) throw EngineError(fmt::format("there is no scene \"{}\"", sceneName));
  Scenes::LoadSingle(sceneName);
}

}  // namespace Pelorix
