#include "engine/platform/application.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/frame_loop.h"

#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

extern char** environ;
#endif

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

#ifdef __linux__
// The desktop's opener, which hands an address to the browser that the player chose.
constexpr const char* kOpenerName = "xdg-open";

// An opener that has not ended yet, and the address that it was given. One that passes the page on ends
// within a moment; one that runs the browser itself stays until the browser closes.
struct RunningOpener {
  pid_t process;
  std::string url;
};
std::vector<RunningOpener> runningOpeners;

std::optional<std::string> FindOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  for (std::string_view rest = path; !rest.empty();) {
    const size_t end = std::min(rest.find(':'), rest.size());
    const std::string_view folder = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (folder.empty()) continue;
    std::string candidate = fmt::format("{}/{}", folder, name);
    struct stat info{};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

std::string DescribeEnd(int status) {
  if (WIFEXITED(status)) return fmt::format("it ended with status {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return fmt::format("it was ended by signal {}", WTERMSIG(status));
  return "it stopped";
}

// Starts the opener with the address as its one argument, never through a shell, and leaves it to run: its
// answer comes in a later frame. While one has the address, another tap starts no second one.
bool HandToOpener(const std::string& url) {
  if (std::ranges::any_of(runningOpeners, [&](const RunningOpener& opener) { return opener.url == url; })) {
    Log::Info("{} is already being opened", url);
    return true;
  }
  const std::optional<std::string> opener = FindOnPath(kOpenerName);
  if (!opener) {
    Log::Error("No browser could open {}: there is no {}", url, kOpenerName);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string program = *opener;
  std::string address = url;
  std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  // The browser gets the signal that the game ignores (see Configure) as every program does.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), &actions, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Error("Could not start {} for {}: {}", program, url, std::strerror(error));
    return false;
  }
  runningOpeners.push_back({child, url});
  return true;
}

// Reaps the openers that have ended, in every frame and without waiting, and tells of each that failed.
void HearFromOpeners() {
  std::vector<std::string> unopened;
  std::erase_if(runningOpeners, [&](const RunningOpener& opener) {
    int status = 0;
    const pid_t ended = waitpid(opener.process, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) return false;
    if (ended < 0) {
      Log::Error("Lost sight of the opener of {}: {}", opener.url, std::strerror(errno));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      return true;
    } else {
      Log::Error("No browser could open {}: {} failed, {}", opener.url, kOpenerName, DescribeEnd(status));
    }
    unopened.push_back(opener.url);
    return true;
  });
  // After the sweep, since a listener may ask for a page again.
  for (const std::string& url : unopened) Application::OnUrlFailed.Raise(url);
}

const FrameSystem kHearFromOpeners(FramePhase::Input, &HearFromOpeners);
#endif

}  // namespace

void Application::Configure(Settings settings) {
  GiveLargeBlocksBackWhenFreed();
  // A write beyond the process's limit on file sizes then fails like any other, and loses only what it
  // writes, instead of ending the game.
  signal(SIGXFSZ, SIG_IGN);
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
#ifdef __linux__
  return HandToOpener(url);
#else
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Could not open {}: {}", url, SDL_GetError());
  return false;
#endif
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
