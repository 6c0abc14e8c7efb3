#include "support/testing.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/scene/tree_builder.h"

namespace Pelorix {

Ref<SceneObject> Spawn(const std::string& yaml) {
  const auto roots = TreeBuilder::BuildScene(Value::ParseYaml(yaml), "test");
  for (const auto& root : roots) TreeBuilder::Place(root, {});
  return roots.at(0).get();
}

void InOwnProcess(const std::function<void()>& sitting) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    Guarded(nullptr, sitting);
    Application::Quit();
    std::exit(testing::Test::HasFailure() || Log::HasFaults() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the sitting failed";
}

namespace {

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

}  // namespace Pelorix
