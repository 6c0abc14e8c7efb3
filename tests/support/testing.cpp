/*
 * Runs parts of a test in forked processes or inside a frame, sets up scene objects and folders,
 * and measures where text lands on the screen. StartOwnProcess and AwaitOwnProcess work as a pair
 * through the child's exit status, since a failure recorded in the child's memory does not reach
 * the parent. ExpectFitsAmong takes its rectangle from InkOf, in pixels, and holds it against the
 * screen and the neighbours.
 */
#include "support/testing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

void PrintTo(const TimeSpan& span, std::ostream* out) {
  // From the magnitude, so that the sign shows once and the longest span has one too.
  const uint64_t ticks = span.ticks < 0 ? 0 - uint64_t(span.ticks) : uint64_t(span.ticks);
  const uint64_t seconds = ticks / TimeSpan::kTicksPerSecond;
  if (span.ticks < 0) *out << '-';
  // 93,784 seconds print as 1.02:03:04, and under a day the part before the dot is left out.
  if (seconds >= 86400) *out << seconds / 86400 << '.';
  *out << fmt::format("{:02}:{:02}:{:02}.{:07}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60,
                      ticks % TimeSpan::kTicksPerSecond);
}

void PrintTo(const DateTime& time, std::ostream* out) { *out << time.ToIso(); }

Ref<SceneObject> Spawn(const std::string& yaml) {
  const auto roots = TreeBuilder::BuildScene(Value::ParseYaml(yaml), "test");
  for (const auto& root : roots) TreeBuilder::Place(root, {});
  return roots.at(0).get();
}

void InOwnProcess(const std::function<void()>& sitting) { AwaitOwnProcess(StartOwnProcess(sitting)); }

pid_t StartOwnProcess(const std::function<void()>& sitting) {
  // Output still in the buffers would be copied by the fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The status is settled after Quit, so a fault logged while quitting counts too. The exit
    // keeps the child from running on into the parent's tests.
    Guarded(nullptr, sitting);
    Application::Quit();
    std::exit(testing::Test::HasFailure() || Log::HasFaults() ? 1 : 0);
  }
  return child;
}

void AwaitOwnProcess(pid_t process) {
  // Stays nonzero if waitpid fails; a child ended by a signal gives a nonzero status as well.
  int status = -1;
  waitpid(process, &status, 0);
  EXPECT_EQ(status, 0) << "the sitting failed";
}

void PlantDeepTree(const std::string& path, int levels, const std::string& bottom) {
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
  // One level at a time through descriptors, since the whole path would be too long to name.
  int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Three levels make path, path/d and path/d/d, with the link in the last. Closing each parent
  // keeps the open descriptors to two at most, however deep the chain.
  for (int level = 1; level < levels && directory >= 0; ++level) {
    const int parent = directory;
    ASSERT_EQ(mkdirat(parent, "d", 0700), 0);
    directory = openat(parent, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(parent);
  }
  ASSERT_GE(directory, 0);
  EXPECT_EQ(symlinkat(bottom.c_str(), directory, "out"), 0);
  close(directory);
}

namespace {

// Takes the function by value, so that the coroutine holds it while it waits for the frame.
Task<> NextFrameDo(std::function<void()> act) {
  co_await NextFrame();
  act();
}

}  // namespace

void InAFrame(std::function<void()> act) {
  NextFrameDo(std::move(act));
  Playtest::Step(2);
}

const std::string& PictureFolder() {
  static const std::string folder = [] {
    const char* kept = std::getenv("FISHING_PICTURES");
    return kept ? std::string(kept) : Playtest::MakeTemporaryDirectory();
  }();
  return folder;
}

// Glyphs are placed in the rectangle's own units. If it runs from -50 to 50 and shows at 100 to
// 300, the scale is 2, and glyphs from -20 to 30 take the pixels 160 to 260. Without a visible
// glyph, left stays above right.
Rect InkOf(const Text& text, float room) {
  float left = kInfinity, right = -kInfinity;
  for (const PlacedGlyph& glyph : text.Placed().glyphs) {
    if (glyph.blank) continue;
    left = std::min(left, glyph.position.x);
    right = std::max(right, glyph.position.x + glyph.advance);
  }
  const Rect local = UiRect::Of(text.Owner()).LocalRect();
  const Rect screen = UiRect::Of(text.Owner()).ScreenRect();
  const float scale = screen.Size().x / local.Size().x;
  return {{screen.min.x + (left - room - local.min.x) * scale, screen.min.y},
          {screen.min.x + (right + room - local.min.x) * scale, screen.max.y}};
}

void ExpectFitsAmong(const Text& text, const std::vector<Ref<SceneObject>>& neighbours) {
  const std::string path = text.Owner().Path();
  EXPECT_TRUE(text.Owner().IsActiveInHierarchy()) << path;
  EXPECT_TRUE(text.Placed().fits) << path << " \"" << text.PlainText() << "\"";
  const Rect ink = InkOf(text);
  EXPECT_TRUE(ink.min.x >= 0 && ink.min.y >= 0 && ink.max.x <= float(Screen::Width()) &&
              ink.max.y <= float(Screen::Height()))
      << path << " off the screen, from " << ink.min.x << " to " << ink.max.x;
  constexpr float kTouchingPixels = 2;
  for (const Ref<SceneObject>& neighbour : neighbours) {
    EXPECT_FALSE(Overlap(ink, UiRect::Of(*neighbour).ScreenRect(), kTouchingPixels))
        << path << " runs onto " << neighbour->Path();
  }
}

}  // namespace Pelorix
