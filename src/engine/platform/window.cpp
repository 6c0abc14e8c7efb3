#include "engine/platform/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace Pelorix {
namespace {

constexpr int kPreferredHeight = 960;
constexpr float kPortraitAspect = 9.0f / 16;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isVisible = false;
// From the system's finger ids to ours, which count from 0.
OrderedMap<SDL_FingerID, int> fingers;

// SDL takes a null from its allocator for a failure that it reports; the game does not play on without it.
const bool kSdlAllocator = [] {
  SDL_SetMemoryFunctions(AllocateOrEnd, AllocateZeroedOrEnd, ReallocateOrEnd,
                         [](void* memory) { std::free(memory); });
  return true;
}();

// The address space that the software renderer maps with the window's context (its compiler, its libraries)
// and the first screens need, besides a stack for each of its threads, one a processor. Short of it, the
// driver fails to load and the display's library ends the process with an error of its own, or the driver
// takes a null from malloc and crashes.
constexpr std::size_t kDriverAddressSpace = std::size_t(512) << 20;
constexpr std::size_t kThreadStack = std::size_t(8) << 20;

// Ends the run for want of memory where the driver would not find the address space that it needs.
void EnsureRoomForTheDriver() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  rlimit stack{};
  const std::size_t stackBytes =
      getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY ? stack.rlim_cur : kThreadStack;
  const std::size_t bytes =
      kDriverAddressSpace + std::max(1u, std::thread::hardware_concurrency()) * stackBytes;
  void* room = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) {
    if (errno == ENOMEM) EndForWantOfMemory();
    return;
  }
  munmap(room, bytes);
}

// The message box runs in a child process, and SDL waits for it. A SIGTERM or SIGINT meanwhile would only
// queue a quit that nobody reads, so while the box shows, the signal ends the game and the box with it.
struct stat ownProgram{};

void AppendNumber(char*& end, long number) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = char('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (count > 0) *end++ = digits[--count];
}

// Only what is safe in a signal handler: the box is the child of this thread that runs the game's program.
void EndWithTheBox(int signal) {
  char path[64] = "/proc/self/task/";
  char* end = path + std::strlen(path);
  AppendNumber(end, getpid());
  std::memcpy(end, "/children", sizeof "/children");
  char children[512];
  ssize_t length = 0;
  if (const int file = open(path, O_RDONLY | O_CLOEXEC); file >= 0) {
    length = std::max<ssize_t>(0, read(file, children, sizeof children - 1));
    close(file);
  }
  children[length] = 0;
  long child = 0;
  for (const char* c = children; c <= children + length; ++c) {
    if (*c >= '0' && *c <= '9') {
      child = child * 10 + (*c - '0');
      continue;
    }
    if (child <= 0) continue;
    std::memcpy(path, "/proc/", sizeof "/proc/");
    end = path + std::strlen(path);
    AppendNumber(end, child);
    std::memcpy(end, "/exe", sizeof "/exe");
    struct stat program{};
    if (stat(path, &program) == 0 && program.st_dev == ownProgram.st_dev &&
        program.st_ino == ownProgram.st_ino) {
      kill(pid_t(child), SIGKILL);
    }
    child = 0;
  }
  raise(signal);  // Its action is the default again, so this ends the game once the handler returns.
}

void KeepSignalsDeadly() noexcept {
  if (stat("/proc/self/exe", &ownProgram) != 0) return;
  struct sigaction action{};
  action.sa_handler = EndWithTheBox;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// Over the window, or by itself where there is none yet.
const char* boxTitle = "";

void TellInABox(const char* message) noexcept {
  KeepSignalsDeadly();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, boxTitle, message, window);
}

[[noreturn]] void Fail(const char* what) { throw EngineError(fmt::format("{} ({})", what, SDL_GetError())); }

void Create(const char* title, int width, int height, Uint32 flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer draws into a picture of its own.
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
}

void UpdateScreenSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::Resize(width, height);
}

Vec2 FractionToPixels(float x, float y) { return Vec2(x, 1 - y) * Screen::Size(); }

Vec2 MouseToPixels(int x, int y) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window, &width, &height);
  return FractionToPixels(float(x) / float(width), float(y) / float(height));
}

Key ToKey(SDL_Keycode code) {
  if (code == SDLK_AC_BACK) return Key::Escape;
  return ParseEnum<Key>(SDL_GetKeyName(code)).value_or(Key::None);
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym.sym);
  const bool down = event.type == SDL_KEYDOWN;
  if (down && key == Key::V && (event.keysym.mod & KMOD_CTRL) != 0) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
    InputQueue::Type(pasted.get());
    return;
  }
  // Holding Backspace goes on deleting.
  if (event.repeat != 0 && key == Key::Backspace) InputQueue::SetKey(key, false);
  InputQueue::SetKey(key, down);
}

void HandleMouseButton(const SDL_MouseButtonEvent& event) {
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button == SDL_BUTTON_RIGHT) InputQueue::SetRightButton(down);
  if (event.button != SDL_BUTTON_LEFT) return;
  if (down) {
    InputQueue::Press(0, MouseToPixels(event.x, event.y));
  } else {
    InputQueue::Release(0);
  }
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 position = FractionToPixels(event.x, event.y);
  if (event.type == SDL_FINGERDOWN) {
    int id = 0;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
    fingers[event.fingerId] = id;
    InputQueue::Press(id, position);
  } else if (const int* id = fingers.Find(event.fingerId)) {
    if (event.type == SDL_FINGERMOTION) return InputQueue::Move(*id, position);
    InputQueue::Release(*id);
    fingers.Remove(event.fingerId);
  }
}

void SetPaused(bool paused) {
  if (paused) InputQueue::CancelAll();
  Application::SetPaused(paused);
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetPaused(false);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
      return UpdateScreenSize();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return InputQueue::Type(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return InputQueue::Move(0, MouseToPixels(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return InputQueue::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    default:
      return;
  }
}

}  // namespace

void Window::Open(const char* title, int width, int height) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
  // Without a display SDL falls back to a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw EngineError("there is no display");
  }

  if (width <= 0 || height <= 0) {
    SDL_Rect display{0, 0, kPreferredHeight, kPreferredHeight};
    SDL_GetDisplayUsableBounds(0, &display);
    height = std::min(kPreferredHeight, RoundToInt(float(display.h) * kShareOfDisplay));
    width = RoundToInt(float(height) * kPortraitAspect);
  }
  boxTitle = title;
  SetFarewell(TellInABox);
  EnsureRoomForTheDriver();
  Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  isVisible = true;
  UpdateScreenSize();
}

void Window::EnsureContext() {
  if (context) return;
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no way to draw without a display");
  Create("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool Window::IsOpen() { return isVisible; }

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::SetTyping(bool typing) {
  if (!isVisible) return;
  if (typing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Window::Close() {
  SetFarewell(nullptr);
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  isVisible = false;
  SDL_Quit();
}

}  // namespace Pelorix
