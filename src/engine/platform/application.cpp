#include "engine/platform/application.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Pelorix {
namespace {

Application::Settings current;
int targetFrameRate = 60;
bool isPaused = false;
bool isQuitting = false;

// Left to itself glibc learns to keep ever larger blocks in its heap, where a freed picture stays resident.
void GiveLargeBlocksBackWhenFreed() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // What a frame allocates and frees is not worth giving back.
  mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlockBytes);
#endif
}

}  // namespace

void Application::Configure(Settings settings) {
  GiveLargeBlocksBackWhenFreed();
  if (settings.contentDirectory.empty()) settings.contentDirectory = DefaultContentDirectory();
  std::error_code error;
  std::filesystem::create_directories(settings.dataDirectory, error);
  if (error) Log::Error("Nothing can be saved in {}: {}", settings.dataDirectory, error.message());
  current = std::move(settings);
}

std::string Application::DefaultContentDirectory() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return std::string(base ? base.get() : "") + "content";
}

std::string Application::DefaultDataDirectory() {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "fishing-game"), &SDL_free);
  if (!path) throw EngineError(fmt::format("there is no place for the saves: {}", SDL_GetError()));
  return std::filesystem::path(path.get()).parent_path();
}

const std::string& Application::DataDirectory() { return current.dataDirectory; }

const std::string& Application::ContentDirectory() {
  if (current.contentDirectory.empty()) current.contentDirectory = DefaultContentDirectory();
  return current.contentDirectory;
}

std::string Application::Version() { return current.version.empty() ? GAME_VERSION : current.version; }
std::string Application::Identifier() { return "com.pelorix.fishinggame"; }
bool Application::IsDebugBuild() { return current.debugBuild; }
bool Application::IsHeadless() { return current.headless; }
int Application::TargetFrameRate() { return targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

bool Application::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Error("\"{}\" is no web address", url);
    return false;
  }
  OnUrlOpened.Raise(url);
  if (IsHeadless()) return false;
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Could not open {}: {}", url, SDL_GetError());
  return false;
}

void Application::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) OnPause.Raise(paused);
}

void Application::Quit() {
  if (std::exchange(isQuitting, true)) return;
  // Even when already paused: a desktop game plays on without the focus, so there may be more to save.
  OnPause.Raise(true);
  OnQuit.Raise();
}

bool Application::IsQuitting() { return isQuitting; }

}  // namespace Pelorix
