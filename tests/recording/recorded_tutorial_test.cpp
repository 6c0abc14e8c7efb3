/*
 * Has a bot play the tutorial while the game records it, then checks that the recording reaches a
 * loopback server and that its replay follows the player's path. LaunchRecordingTo needs a server
 * that is already up and has to run before the bot plays, because it launches the game and then
 * points the recorder at the server. PathWatcher gathers positions during the recording, and the
 * second test compares the replay with them frame by frame.
 */
#include <mutex>

#include "engine/net/http_request.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "playtest/bot/learning.h"
#include "recording/integration/recording_manager.h"
#include "recording/integration/target_swapper_during_recording.h"
#include "recording/library/gameplay_recorder.h"
#include "support/loopback_server.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using Pendrake::RecorderState;

// Keeps the one recording that it is sent.
class RecordingServer {
 public:
  RecordingServer() {
    _server.Post("/api/recordings/metadata",
                 [](const auto&, auto& response) { response.body = R"({"upload":"7"})"; });
    _server.Put("/api/recordings/upload/7", [this](const auto& request, auto&) {
      const std::scoped_lock lock(_mutex);
      _stream = request.body;
    });
    _server.Get("/api/recordings/latest/FishingGame", [this](const auto&, auto& response) {
      response.body = R"([{"game":"FishingGame","url":")" + _address + R"(/files/7"}])";
    });
    _server.Get("/files/7", [this](const auto&, auto& response) { response.body = Stream(); });
    _address = _server.Serve();
  }

  const std::string& Address() const { return _address; }

  // Returns a copy made under the lock, since an upload may replace the stream as soon as the lock
  // is released.
  std::string Stream() const {
    const std::scoped_lock lock(_mutex);
    return _stream;
  }

 private:
  mutable std::mutex _mutex;
  std::string _stream;
  std::string _address;
  // Declared last and so destroyed first, while the members that its handlers use still exist.
  LoopbackServer _server;
};

// Notes where the player stands in each frame that is recorded.
class PathWatcher final : public Component {
 public:
  std::vector<Vec3> path;

 private:
  void LateFrame() override {
    if (Scenes::Find<RecordingManager>()->State() == RecorderState::Recording)
      path.push_back(World::PlayerPosition());
  }
};

void LaunchRecordingTo(const RecordingServer& server) {
  HttpRequest::SetResponder(
      [](const HttpMessage&) { return HttpResponse{200, R"({"record_tutorial":true})"}; });
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = "http://localhost/config";
  Playtest::Launch({});
  Playtest::Run("start");
  // The responder was there for the launch; with it gone, later requests reach the loopback
  // server.
  HttpRequest::SetResponder(nullptr);
  Scenes::Find<Pendrake::GameplayRecorder>()->recordingServer = server.Address();
}

TEST(RecordedTutorial, IsCutOffAndUploadedAfterTwoMinutes) {
  const RecordingServer server;
  LaunchRecordingTo(server);
  const auto manager = Scenes::Find<RecordingManager>();
  Bot bot;
  PlayTutorial(bot, TutorialStepIds::Step2);
  Playtest::Wait(110);
  EXPECT_EQ(manager->State(), RecorderState::Recording);
  // 110 and 11 make 121 seconds, past the limit even if the recording began no earlier than the
  // wait.
  Playtest::Wait(11);
  EXPECT_EQ(manager->State(), RecorderState::IdleSaved);
  AwaitNetwork("the upload", [&] { return !server.Stream().empty(); });
}

TEST(RecordedTutorial, IsUploadedAndItsReplayWalksThePlayersPath) {
  const RecordingServer server;
  LaunchRecordingTo(server);
  const auto manager = Scenes::Find<RecordingManager>();
  const auto watcher = manager->Owner().Add<PathWatcher>();

  Bot bot;
  PlayTutorial(bot, TutorialStepIds::Step12);
  EXPECT_NE(manager->State(), RecorderState::Recording);
  AwaitNetwork("the upload", [&] { return !server.Stream().empty(); });
  const std::vector<Vec3> path = watcher->path;
  // A player who stood still would match a puppet that never moves, so the path has to lead
  // somewhere.
  ASSERT_GT(glm::distance(path.front(), path.back()), 5);

  manager->PlaybackLatestReplay();
  AwaitNetwork("the replay", [&] { return manager->IsReplaying(); });
  // The two clocks may be this far apart.
  constexpr int kSlackFrames = 3;
  int frame = 0;
  int framesWithPuppet = 0;
  for (; manager->IsReplaying() && frame < 2 * Count(path); ++frame, Playtest::Step()) {
    const auto puppet = Scenes::Find<PlayerReferenceSpawned>();
    if (!puppet) continue;
    ++framesWithPuppet;
    float nearest = kInfinity;
    // Frame 100 is compared with places 97 to 103 of the path; near the ends, clamping repeats the
    // first or last place.
    for (int near = frame - kSlackFrames; near <= frame + kSlackFrames; ++near) {
      const Vec3 player = path.at(std::clamp(near, 0, Count(path) - 1));
      nearest = std::min(nearest, glm::distance(player, puppet->Owner().Position()));
    }
    ASSERT_LT(nearest, 0.3f) << "in frame " << frame;
  }
  EXPECT_NEAR(frame, Count(path), kSlackFrames);
  // Frames without a puppet skip the comparison above, so this count keeps a replay that shows
  // nobody from passing.
  EXPECT_NEAR(framesWithPuppet, Count(path), 2 * kSlackFrames);
}

}  // namespace
}  // namespace Pelorix
