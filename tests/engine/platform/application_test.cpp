#include "engine/platform/application.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/files.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Words that a shell would act on: the opener must get them as they stand.
constexpr const char* kUrl = "https://example.com/terms?a=1&b=$(echo${IFS}x);echo 'q' \"dq\" `id` *";

class OpeningALink : public testing::Test {
 protected:
  void SetUp() override {
    Application::Configure({.dataDirectory = _folder + "/saves", .headless = false});
    std::filesystem::create_directories(_path);
    setenv("PATH", _path.c_str(), 1);
  }

  // An opener on the test's PATH, run by its first line.
  void MakeOpener(const std::string& body) const {
    const std::string opener = _path + "/xdg-open";
    Files::Write(opener, "#!/bin/sh\n" + body + "\n");
    chmod(opener.c_str(), 0700);
  }

  const std::string _folder = Playtest::MakeTemporaryDirectory();
  const std::string _path = _folder + "/bin";
  const std::string _taken = _folder + "/taken";
};

TEST_F(OpeningALink, IsTrueOnlyWhenTheOpenerTookTheAddress) {
  struct Case {
    const char* opener;  // empty: there is none
    bool opened;
  };
  const Case cases[] = {
      {"", false},
      {"exit 3", false},
      {"kill -TERM $$", false},
      {"printf '%s' \"$1\" > '{taken}'", true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.opener);
    std::filesystem::remove(_path + "/xdg-open");
    std::filesystem::remove(_taken);
    std::string body = one.opener;
    if (const size_t at = body.find("{taken}"); at != std::string::npos) body.replace(at, 7, _taken);
    if (!body.empty()) MakeOpener(body);
    EXPECT_EQ(Application::OpenUrl(kUrl), one.opened);
    if (one.opened) EXPECT_EQ(Files::Read(_taken), kUrl) << "one argument, which no shell has read";
  }
}

TEST_F(OpeningALink, WaitsOnlyAMomentForAnOpenerThatRunsTheBrowserItself) {
  MakeOpener(fmt::format("echo $$ > '{}'; exec /bin/sleep 60", _taken));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Application::OpenUrl(kUrl));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  kill(std::stoi(Files::Read(_taken)), SIGKILL);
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
