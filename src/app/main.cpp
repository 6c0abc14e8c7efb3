/*
 * Reads the command line, sets up the application and runs frames until it quits. Play works in a
 * fixed order: size, settings, random seed, first scene, window, loop. What it throws comes back
 * to main, which prints the message and returns 1, or hands a lack of memory to
 * EndForWantOfMemory.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <new>
#include <random>
#include <thread>

#include "app/launch.h"
#include "engine/core/memory.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

struct Options {
  std::string dataDirectory;
  std::string size;
  std::string scene;
};

void RunUntilQuit() {
  using std::chrono::steady_clock;
  auto frameStart = steady_clock::now();
  // Events are pumped before each test, so a quit that arrives with them ends the loop without
  // another frame.
  for (Window::PumpEvents(); !Application::IsQuitting(); Window::PumpEvents()) {
    FrameLoop::Update(true);
    Window::Present();
    // A late frame is not made up for.
    const auto frameTime = std::chrono::microseconds(1'000'000 / std::max(Application::TargetFrameRate(), 1));
    // At a target of 60 a frame is 16666 microseconds. One that took 10000 sleeps for the other
    // 6666; one that took 30000 moves frameStart to now and goes straight on. A target of 0 is
    // treated as 1, which avoids a division by zero.
    frameStart = std::max(frameStart + frameTime, steady_clock::now());
    std::this_thread::sleep_until(frameStart);
  }
}

void Play(const Options& options) {
  // Without the option the size stays 0 by 0. A malformed size throws here, before anything is
  // configured.
  const WindowSize size = options.size.empty() ? WindowSize() : WindowSize::Parse(options.size);
  Application::Configure({
      .dataDirectory =
          options.dataDirectory.empty() ? Application::DefaultDataDirectory() : options.dataDirectory,
      .debugBuild = GAME_DEBUG_BUILD,
      .headless = false,
  });
  Random::Seed(std::random_device()());
  // Comes before the window is opened, so a missing scene is reported without a window.
  LaunchGame(options.scene);
  Window::Open(kGameName, size.width, size.height);
  RunUntilQuit();
}

}  // namespace
}  // namespace Pelorix

int main(int argc, char** argv) {
  Pelorix::Options options;
  CLI::App app("A fishing game on a sunny archipelago.", "fishing-game");
  app.add_option("--data-dir", options.dataDirectory, "Where the saves are kept")->type_name("DIR");
  app.add_option("--size", options.size, "The window's size")->type_name("WxH");
  app.add_option("--scene", options.scene, "Open this scene after start-up")->type_name("NAME");
  app.set_version_flag("--version", Pelorix::Application::Version());
  // The macro returns from main by itself on a bad argument, and also after printing help or the
  // version.
  CLI11_PARSE(app, argc, argv);

  // std::bad_alloc derives from std::exception, so its handler has to come first.
  try {
    Pelorix::Play(options);
  } catch (const std::bad_alloc&) {
    Pelorix::EndForWantOfMemory();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fishing-game: %s\n", error.what());
    return 1;
  }
  return 0;
}
