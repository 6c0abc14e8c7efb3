/*
 * Records small scenes through a GameplayRecorder, hands the bytes to a GameplayRecordPlayer and
 * checks what the replay shows at chosen moments. Most tests share a fixture in which both clocks
 * are moved by hand, so that positions can be worked out exactly. Later tests go through the
 * RecordingManager, with HTTP replies made up by a responder or sent by a loopback server, and
 * check that bad, huge or slow answers leave the recorder at work. The last ones cover the end of
 * a scene and the keys that start, stop and replay.
 */
#include "engine/net/http_request.h"
#include "engine/render/target_group.h"
#include "engine/ui/ui_rect.h"
#include "framework/tutorial/tutorial_manager.h"
#include "recording/integration/recording_manager.h"
#include "recording/integration/target_swapper_during_recording.h"
#include "recording/library/deserializer.h"
#include "recording/library/gameplay_record_player.h"
#include "recording/library/gameplay_recorder.h"
#include "recording/library/serializer.h"
#include "support/loopback_server.h"
#include "support/testing.h"

namespace Pelorix::Pendrake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// A scene with a manager, a recorder and a player. The recorder advances by CustomStep, and at a
// replay rate of 0 the replay advances by the player's own Step, so Playtest::Step can run frames
// without moving either clock. The YAML anchor gives both sides the same list of prefabs, which
// the player needs to build copies of what was recorded.
class Replays : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    Log::SetPrintedLevel(LogLevel::Fault);
    const auto root = Spawn(R"(
- name: Root
  RecordingManager: {_GameplayRecorder: $Recorder, _GameplayRecordPlayer: $Player}
  children:
    - name: Recorder
      GameplayRecorder: {recordingStep: Custom, recordTouches: true, recordablePrefabs: &people {recordablePrefabs: [characters/person]}}
    - name: Player
      GameplayRecordPlayer: {recordablePrefabs: *people, replayRate: 0, replayTouches: true, touchCanvas: $Fingers, touchPrefab: recording/touch}
    - {name: Fingers, Canvas: {}})");
    manager = root->Get<RecordingManager>();
    recorder = root->GetInChildren<GameplayRecorder>();
    player = root->GetInChildren<GameplayRecordPlayer>();
    Playtest::Step();
  }

  // Someone who appears after a second, walks 4 units along x in two, and then 1 along z in another.
  void RecordAWalk() {
    // The clock reads 1 after the first step and 4 after the six half seconds. The walker is at x
    // = 4 after 3 seconds, and the event falls at 2 seconds, because it is recorded after the step
    // that ends there.
    recorder->StartRecording();
    const auto walker = Instantiate(Template("characters/person"), recorder->Owner());
    recorder->CustomStep(1);
    for (const Vec3& place :
         {Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(3, 0, 0), Vec3(4, 0, 0), Vec3(4, 0, 0.5f), Vec3(4, 0, 1)}) {
      walker->SetPosition(place);
      recorder->CustomStep(0.5f);
      if (place.x == 2) recorder->RecordCustomEvent(MakeShared<ButtonEvent>("Menu"));
    }
    recorder->StopRecording();
  }

  Ref<RecordingManager> manager;
  Ref<GameplayRecorder> recorder;
  Ref<GameplayRecordPlayer> player;
};

TEST_F(Replays, KeepOnlyTheCornersOfAPathAndFollowIt) {
  RecordAWalk();
  // Three transforms are enough for this walk: the start at 1 second, the turn at 3 and the end at
  // 4. The places between them lie on straight lines walked at an even pace.
  const std::string stream = recorder->SaveToBytes().value();
  EXPECT_EQ(Deserializer::DeserializeFromBytes(stream).As<Recording>()->recordObjects.at(0).transforms.size(),
            3u);

  std::vector<RecordPlayerState> states;
  // Subscribed before the load, because loading already reports the first IdleSaved.
  player->stateChanged.SubscribeForever([&](RecordPlayerState state) { states.push_back(state); });
  player->LoadFromBytes(stream);
  player->StartReplay();
  EXPECT_EQ(player->Owner().ChildCount(), 0);

  // Half a second into the two-second stretch from x = 0 to x = 4 gives x = 1. The event at 2
  // seconds is still to come.
  player->Step(1.5f);
  const auto copy = player->Owner().Child(0);
  EXPECT_EQ(copy->Position(), Vec3(1, 0, 0));
  EXPECT_NEAR(copy->Find("Hips")->Position().x, 1, 1e-4f);
  EXPECT_FALSE(Log::Contains("Menu Opened: Menu"));
  player->PauseReplay();
  // A paused replay ignores this step. Were it counted, the replay would be past its end; as it
  // is, the next 2 seconds lead from 1.5 to 3.5, halfway along the last stretch.
  player->Step(10);
  player->ResumeReplay();
  player->Step(2);
  EXPECT_EQ(copy->Position(), Vec3(4, 0, 0.5f));
  EXPECT_TRUE(Log::Contains("Menu Opened: Menu"));

  player->Step(1);
  Playtest::Step();
  EXPECT_FALSE(copy || player->HasRecording());
  using enum RecordPlayerState;
  EXPECT_THAT(states, ElementsAre(IdleSaved, Playing, Paused, Playing, IdleSaved, Idle));
}

TEST_F(Replays, ShowAFingerWhereItWasAndLeaveNoMarkerBehind) {
  recorder->StartRecording();
  Instantiate(Template("characters/person"), recorder->Owner());
  // A second apart, and then twice in one moment.
  Playtest::Press({270, 480});
  // Touches are noted at the time the recorder's clock shows when they happen: the press at 0, the
  // first move at 1, and the last two moves and the release at 2.
  recorder->CustomStep(1);
  Playtest::Move({370, 480});
  recorder->CustomStep(1);
  Playtest::Move({370, 580});
  Playtest::Move({0, 0});
  Playtest::Release();
  recorder->CustomStep(5);
  player->LoadFromBytes(recorder->SaveToBytes().value());

  const auto fingers = player->touchCanvas;
  // A failed ASSERT leaves this lambda but not the test; here it keeps Child(0) from being asked
  // for when there is no marker.
  const auto expectMarkerAt = [&](Vec2 pixel) {
    Playtest::Step();
    ASSERT_EQ(fingers->ChildCount(), 1);
    EXPECT_LT(glm::distance(UiRect::Of(*fingers->Child(0)).ScreenRect().Center(), pixel), 0.1f);
  };
  player->StartReplay();
  player->Step(0.5f);
  expectMarkerAt({320, 480});
  player->StopReplay();
  // Starting again goes back to the first touch, and the count of one shows that the marker of the
  // stopped replay is gone.
  player->StartReplay();
  expectMarkerAt({270, 480});
  // At 1.5 seconds the finger is halfway from (370, 480) to (370, 580), the first of the two moves
  // made at 2. Had just the later move to (0, 0) been kept, the marker would be at (185, 240).
  player->Step(1.5f);
  expectMarkerAt({370, 530});
  player->Step(1);
  Playtest::Step();
  EXPECT_EQ(fingers->ChildCount(), 0);
}

TEST_F(Replays, KeepAJumpWithinOneMomentAndEndWhatWasDestroyed) {
  recorder->StartRecording();
  const auto walker = Instantiate(Template("characters/person"), recorder->Owner());
  // Steps of 0 put three places at the same time. The replay starts at the middle one, x = 9, and
  // goes on from the last, x = 2, so that after half a second it is halfway to (2, 0, 4).
  for (const float x : {0, 9, 2}) {
    walker->SetPosition({x, 0, 0});
    recorder->CustomStep(0);
  }
  walker->SetPosition({2, 0, 4});
  recorder->CustomStep(1);
  walker->DestroyNow();
  recorder->CustomStep(1);
  player->LoadFromBytes(recorder->SaveToBytes().value());

  player->StartReplay();
  const auto copy = player->Owner().Child(0);
  EXPECT_EQ(copy->Position(), Vec3(9, 0, 0));
  player->Step(0.5f);
  EXPECT_EQ(copy->Position(), Vec3(2, 0, 2));
  // This leads to 1.1 seconds, just past the last recorded place at 1. That is enough to end the
  // copy and the replay, although the recorder's clock went on to 2.
  player->Step(0.6f);
  Playtest::Step(3);
  EXPECT_FALSE(copy || manager->IsReplaying());

  // A finger that stays put within one moment keeps every sample of it.
  RecordTouch touch;
  for (const Vec2& pixel : {Vec2(1, 1), Vec2(1, 1), Vec2(5, 5)}) touch.AddFrame(2, pixel, 0.1f);
  EXPECT_EQ(touch.frames.size(), 3u);
}

TEST_F(Replays, PassOverFramesThatAreNoNumbers) {
  Recording recording;
  RecordObject& walker = recording.recordObjects.emplace_back();
  walker.objectTypeName = "Walker";
  walker.objectPrefabName = "Person";
  const float nan = std::nanf("");
  // The frames at 0.5 and 1 and the one without a valid time are to be skipped. The copy then
  // moves straight from x = 1 at 0 to x = 3 at 2 seconds, which makes x = 2 at 1.
  const std::pair<float, Vec3> kFrames[] = {{0, {1, 0, 0}},     {0.5f, {nan, 0, 0}}, {1, {0, -kInfinity, 0}},
                                            {nan, {9, 0, 0}},   {2, {3, 0, 0}},      {3, {3e38f, 0, 0}},
                                            {4, {-3e38f, 0, 0}}};
  for (const auto& [time, place] : kFrames) {
    RecordFrame& frame = walker.transforms.emplace_back();
    frame.elapsedTime = time;
    frame.position = place;
    frame.rotation = kNoRotation;
    frame.localScale = Vec3(1);
  }
  player->LoadFromBytes(Serializer::SerializeToBytes(recording));
  player->StartReplay();
  const auto copy = player->Owner().Child(0);
  EXPECT_EQ(copy->Position(), Vec3(1, 0, 0));
  player->Step(1);
  EXPECT_EQ(copy->Position(), Vec3(2, 0, 0));
  // Between the last two the way overflows.
  player->Step(1.5f);
  const Vec3 farOut = copy->Position();
  // At 3.5 seconds the copy would be between 3e38 and -3e38. Their difference of 6e38 exceeds the
  // largest float, about 3.4e38, so the copy stays where it was at 2.5 seconds.
  player->Step(1);
  EXPECT_EQ(copy->Position(), farOut);
  EXPECT_TRUE(copy);
}

TEST_F(Replays, TheServersIdCannotLeaveItsPlaceInTheUploadsPath) {
  RecordAWalk();
  // Each reply is paired with the end of the last address requested. Numbers and strings both
  // serve as ids, and characters such as / and ? are percent-encoded. Encoding does not change
  // dots, so "." and ".." are refused like an empty id, and the metadata request remains the last
  // one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"upload":42})", "/api/recordings/upload/42"},
      {R"({"upload":"../a?b"})", "/api/recordings/upload/..%2Fa%3Fb"},
      {R"({"upload":".."})", "/api/recordings/metadata"},
      {R"({"upload":"."})", "/api/recordings/metadata"},
      {R"({"upload":""})", "/api/recordings/metadata"},
      {"<html>", "/api/recordings/metadata"},
  };
  for (const auto& [reply, lastUrl] : cases) {
    std::vector<HttpMessage> sent;
    HttpRequest::SetResponder([&](const HttpMessage& message) {
      sent.push_back(message);
      return HttpResponse{200, reply};
    });
    recorder->UploadToServer({{"n", 1.5f}}, {{"s", "\"x\""}}, {"a", "b"});
    Playtest::Step(3);
    // The time is the 4 seconds of RecordAWalk, and the quotes inside the string value have to
    // arrive escaped.
    EXPECT_EQ(
        sent.front().body,
        R"({"game":"Pendrake","playerId":"Rel","time":4.0,"tags":["a","b"],"data":{"n":1.5,"s":"\"x\""}})");
    EXPECT_THAT(sent.back().url, EndsWith(lastUrl));
  }
}

TEST_F(Replays, AServerThatAnswersBadlyLeavesTheGameAsItWas) {
  RecordAWalk();
  HttpResponse listing{200, R"([{"url": "file:///etc/hostname"}])"};
  HttpResponse download;
  // Both replies are captured by reference, so assigning to them between requests changes what the
  // server answers next.
  HttpRequest::SetResponder([&](const HttpMessage& message) {
    return message.url.find("/api/recordings/latest/") == std::string::npos ? download : listing;
  });
  // An address that is not on the web is not fetched at all.
  download = {200, recorder->SaveToBytes().value()};
  // The download is a good recording here, so nothing but the refused address can keep the replay
  // from starting.
  manager->PlaybackLatestReplay();
  Playtest::Step(3);
  EXPECT_TRUE(Log::Contains("Error downloading to file:///etc/hostname: Not an http or https address"));
  EXPECT_TRUE(recorder->Owner().IsActiveSelf() && !manager->IsReplaying());

  listing.body = R"([ {"url": "http://host/a},{b"}, {"url": "http://host/older"} ])";

  for (const HttpResponse& bad :
       {HttpResponse{404, "", "status 404"}, HttpResponse{200, "\x7F"}, HttpResponse{200, "\1x"}}) {
    download = bad;
    manager->PlaybackLatestReplay();
    Playtest::Step(3);
    EXPECT_TRUE(recorder->Owner().IsActiveSelf() && !manager->IsReplaying());
    listing.body = "<html>[oops, sorry]</html>";
  }

  download = {200, recorder->SaveToBytes().value()};
  manager->PlaybackLatestReplay();
  Playtest::Step(3);
  // Recorder and replay take turns: the recorder's object is inactive while the replay runs, and
  // StopReplay makes it active again.
  EXPECT_TRUE(manager->IsReplaying() && !recorder->Owner().IsActiveSelf());
  player->StopReplay();
  EXPECT_TRUE(recorder->Owner().IsActiveSelf());

  // A player that refuses to start leaves the recorder at work.
  player->recordablePrefabExposer = nullptr;
  manager->PlaybackLatestReplay();
  Playtest::Step(3);
  EXPECT_TRUE(Log::Contains("Cannot start replay, recordable prefabs not available"));
  EXPECT_TRUE(recorder->Owner().IsActiveSelf() && !manager->IsReplaying());
}

TEST_F(Replays, AHugeReplyIsLoggedOnlyInPart) {
  const std::string url = "http://host/" + std::string(1 << 20, 'a');
  const std::string listing = R"([{"url":")" + url + R"("}])";
  HttpRequest::SetResponder([&](const HttpMessage& message) {
    // The listing succeeds and the download fails, so the long address passes through the messages
    // for the reply, the parsing, the start of the download and its error.
    if (message.url.find("/api/recordings/latest/") == std::string::npos)
      return HttpResponse{404, "", "HTTP 404"};
    return HttpResponse{200, listing};
  });
  manager->PlaybackLatestReplay();
  Playtest::Step(3);
  for (const std::string& line :
       {"Response: [{\"url\":\"http://host/aaa", "Parse: {\"url\":\"http://host/aaa",
        "Starting to download: http://host/aaa", "Error downloading to http://host/aaa"}) {
    EXPECT_TRUE(Log::Contains(line)) << line;
  }
  // The shortened text ends with the full size: 1,048,576 letters and 24 other characters make
  // 1048600 bytes.
  EXPECT_TRUE(Log::Contains(fmt::format("a... ({} bytes)", listing.size())));
  for (const Log::Entry& entry : Log::Recent())
    EXPECT_LT(entry.text.size(), 1000u) << entry.text.substr(0, 80);
}

TEST_F(Replays, AServerThatIsSlowOrDownHoldsUpNoFrame) {
  RecordAWalk();
  LoopbackServer slow;
  const auto dawdle = [](const auto&, auto& response) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    response.status = 503;
  };
  slow.Post("/api/recordings/metadata", dawdle);
  slow.Get("/api/recordings/latest/FishingGame", dawdle);
  std::string downAddress;
  {
    // The server lives just long enough to yield an address at which nothing answers afterwards.
    LoopbackServer gone;
    downAddress = gone.Serve();
  }

  for (const std::string& server : {slow.Serve(), downAddress}) {
    recorder->recordingServer = server;
    const auto begun = std::chrono::steady_clock::now();
    recorder->UploadToServer();
    manager->PlaybackLatestReplay();
    std::chrono::steady_clock::duration longestFrame{};
    // The condition runs the frames itself in order to time them. Both messages contain the
    // server's address, so the second round cannot be satisfied by errors left over from the
    // first.
    AwaitNetwork("both answers", [&] {
      const auto frameBegun = std::chrono::steady_clock::now();
      Playtest::Step();
      longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - frameBegun);
      return Log::Contains("Error posting to " + server) && Log::Contains("Error getting to " + server);
    });
    EXPECT_LT(longestFrame, std::chrono::milliseconds(200)) << server;
    // Shows that the slow answers were really waited for, without which the limit on the frame
    // time would prove little. The server that is down may fail at once and is left out.
    if (server != downAddress) EXPECT_GT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    EXPECT_TRUE(recorder->Owner().IsActiveSelf() && !manager->IsReplaying());
    EXPECT_EQ(recorder->state(), RecorderState::IdleSaved);
  }
}

TEST_F(Replays, AreHeardOfNoMoreOnceTheirSceneIsGone) {
  const auto world = Spawn(R"(
- name: World
  TargetSwapperDuringRecording: {TargetWhenNotRecording: $Player, TargetGroup: $Group}
  children:
    - {name: Player}
    - {name: Group, TargetGroup: {members: [{target: $Player}]}}
    - {name: Ghost, PlayerReferenceSpawned: {}})");
  Playtest::Step();
  const auto group = world->GetInChildren<TargetGroup>();
  const auto ghost = world->Find("Ghost");
  // Switched off and on again so that the ghost appears after the swapper's first frame.
  ghost->SetActive(false);
  ghost->SetActive(true);
  EXPECT_EQ(group->Members.at(0).target, ghost);
  ghost->SetActive(false);
  EXPECT_EQ(group->Members.at(0).target, world->Find("Player"));

  // A ghost of the next replay, and a tutorial that goes on, after the recording's scene has gone.
  world->Find("Ghost")->SetParent(nullptr);
  // The ghost was detached first, because destroying the world would otherwise destroy it too.
  world->DestroyNow();
  manager->Owner().DestroyNow();
  Playtest::Step();
  ghost->SetActive(true);
  // The event is static and outlives the scene, so a handler still subscribed would now run for a
  // destroyed component.
  TutorialManager::OnTutorialChanged.Raise(TutorialStepIds::Step12, TutorialStepIds::Step11, "", "");
  Playtest::Step();
  EXPECT_FALSE(Log::HasFaults());
}

TEST(RecordingKeys, StartStopAndReplayInAReleaseBuild) {
  Playtest::Prepare({});
  Log::SetPrintedLevel(LogLevel::Fault);
  std::vector<std::string> asked;
  HttpRequest::SetResponder([&](const HttpMessage& message) {
    asked.push_back(message.url);
    return HttpResponse{404, ""};
  });
  const auto root = Spawn(R"(
- name: Root
  RecordingManager: {_GameplayRecorder: $Recorder, _GameplayRecordPlayer: $Player, _Start: R, _End: E, _ReplayStart: P}
  children:
    - name: Recorder
      GameplayRecorder: {recordablePrefabs: &people {recordablePrefabs: [characters/person]}}
    - name: Player
      GameplayRecordPlayer: {recordablePrefabs: *people})");
  const auto recorder = root->GetInChildren<GameplayRecorder>();
  Playtest::Step();
  Playtest::Run("key R down; key R up; wait 0.5");
  EXPECT_EQ(recorder->state(), RecorderState::Recording);
  Playtest::Run("key E down; key E up; wait 0.5");
  EXPECT_EQ(recorder->state(), RecorderState::IdleSaved);
  Playtest::Run("key P down; key P up; wait 0.5");
  // Stopping with E leads to the metadata request and P to the listing. Both get a 404, so neither
  // an upload nor a download follows.
  EXPECT_THAT(asked, ElementsAre(EndsWith("/api/recordings/metadata"),
                                 EndsWith("/api/recordings/latest/FishingGame")));
}

}  // namespace
}  // namespace Pelorix::Pendrake
