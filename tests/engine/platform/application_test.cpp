#include "engine/platform/application.h"

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/platform/files.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Words that a shell would act on: the opener must get them as they stand.
constexpr const char* kUrl = "https://example.com/terms?a=1&b=$(echo${IFS}x);echo 'q' \"dq\" `id` *";

// A call or a frame takes well under a millisecond here; this leaves room for a busy machine, far below the
// second that a tap once froze the game.
constexpr auto kQuick = std::chrono::milliseconds(50);

class OpeningALink : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({.dataDirectory = _folder + "/saves"});
    Application::Configure({.dataDirectory = _folder + "/saves", .headless = false});
    Application::OnUrlFailed.SubscribeForever([this](const std::string& url) { _failed.push_back(url); });
    std::filesystem::create_directories(_path);
    setenv("PATH", _path.c_str(), 1);
  }

  // An opener on the test's PATH, which first notes its process in `_started`, a line for each start.
  void MakeOpener(const std::string& body) const {
    const std::string opener = _path + "/xdg-open";
    Files::Write(opener, fmt::format("#!/bin/sh\necho $$ >> '{}'\n{}\n", _started, body));
    chmod(opener.c_str(), 0700);
  }

  std::vector<pid_t> Started() const {
    std::vector<pid_t> processes;
    if (!Files::Exists(_started)) return processes;
    for (const std::string& line : Split(Files::Read(_started), '\n')) {
      if (!line.empty()) processes.push_back(std::stoi(line));
    }
    return processes;
  }

  // Whether the last opener to start has ended and was reaped, so that it lingers not even as a zombie.
  bool LastOpenerIsGone() const {
    const std::vector<pid_t> started = Started();
    return !started.empty() && kill(started.back(), 0) != 0 && errno == ESRCH;
  }

  static bool OpenQuickly(const std::string& url) {
    const auto start = std::chrono::steady_clock::now();
    const bool opened = Application::OpenUrl(url);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick) << "the call waited for the opener";
    return opened;
  }

  // Plays frames in real time until `done` holds or `seconds` have passed; whether it held. No frame waits
  // for an opener.
  static bool PlayUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      const auto start = std::chrono::steady_clock::now();
      Playtest::Step();
      EXPECT_LT(std::chrono::steady_clock::now() - start, kQuick) << "the frame waited for the opener";
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  const std::string _folder = Playtest::MakeTemporaryDirectory();
  const std::string _path = _folder + "/bin";
  const std::string _started = _folder + "/started";
  const std::string _taken = _folder + "/taken";
  std::vector<std::string> _failed;
};

TEST_F(OpeningALink, AnswersAtOnceAndTellsLaterOfAnOpenerThatFailed) {
  struct Case {
    const char* opener;  // empty: there is none
    bool answer;
    bool failsLater;
    bool ends = true;
  };
  // "A while" is longer than the game ever waited for an answer.
  const Case cases[] = {
      {"", false, false},
      {"exit 3", true, true},
      {"kill -TERM $$", true, true},
      {"/bin/sleep 1.5; exit 3", true, true},
      {"printf '%s' \"$1\" > '{taken}'", true, false},
      {"/bin/sleep 1.5; printf '%s' \"$1\" > '{taken}'", true, false},
      {"exec /bin/sleep 60", true, false, false},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.opener);
    std::filesystem::remove(_path + "/xdg-open");
    std::filesystem::remove(_started);
    std::filesystem::remove(_taken);
    _failed.clear();
    std::string body = one.opener;
    if (const size_t at = body.find("{taken}"); at != std::string::npos) body.replace(at, 7, _taken);
    if (!body.empty()) MakeOpener(body);

    EXPECT_EQ(OpenQuickly(kUrl), one.answer);
    if (!one.answer) {
      PlayUntil([] { return false; }, 0.2);
      EXPECT_THAT(_failed, testing::IsEmpty()) << "the answer said it already";
      EXPECT_THAT(Started(), testing::IsEmpty());
      continue;
    }
    EXPECT_EQ(PlayUntil([&] { return LastOpenerIsGone(); }, one.ends ? 5 : 1.5), one.ends);
    EXPECT_THAT(_failed, testing::ElementsAreArray(one.failsLater ? std::vector{std::string(kUrl)}
                                                                  : std::vector<std::string>{}));
    if (Files::Exists(_taken))
      EXPECT_EQ(Files::Read(_taken), kUrl) << "one argument, which no shell has read";
    if (!one.ends) {
      for (const pid_t opener : Started()) kill(opener, SIGKILL);
    }
  }
}

TEST_F(OpeningALink, StartsNoSecondOpenerForAnAddressThatOneHas) {
  MakeOpener("/bin/sleep 1.5; exit 3");
  for (int tap = 0; tap < 6; ++tap) EXPECT_TRUE(OpenQuickly(kUrl));
  ASSERT_TRUE(PlayUntil([&] { return LastOpenerIsGone(); }, 5));
  EXPECT_EQ(Started().size(), 1);
  EXPECT_THAT(_failed, testing::ElementsAre(kUrl)) << "one failure for one opener";

  // Once it has ended the address can be asked for again, and another meanwhile.
  EXPECT_TRUE(OpenQuickly(kUrl));
  EXPECT_TRUE(OpenQuickly("https://example.com/other"));
  EXPECT_TRUE(PlayUntil([&] { return Started().size() == 3; }, 2));
}

TEST_F(OpeningALink, RunsNoOpenerForAnythingButAWebPageOrWithoutAWindow) {
  MakeOpener(fmt::format("touch '{}'", _taken));
  EXPECT_FALSE(Application::OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(Application::OpenUrl("-https://example.com"));
  Application::Configure({.dataDirectory = _folder + "/saves", .headless = true});
  EXPECT_FALSE(Application::OpenUrl("https://example.com"));
  EXPECT_FALSE(Files::Exists(_taken));
}

}  // namespace
}  // namespace Pelorix
