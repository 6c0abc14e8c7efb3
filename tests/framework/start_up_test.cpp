/*
 * Drives whole launches through Playtest and reads the outcome from singletons, scenes and events:
 * the stop at the terms, a scene switch, the remote answer and the review prompt. Subscriptions,
 * responders and config edits that a launch has to see are made before Playtest::Launch. Where a
 * test launches more than once, each launch runs in InOwnProcess, and the start-up test carries
 * its state across through the data directory in its options.
 */
#include <future>

#include "engine/net/http_request.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/review/review_manager.h"
#include "framework/scenes/scene_loader.h"
#include "support/loopback_server.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(StartUp, StopsAtTheTermsOnTheFirstLaunchOnly) {
  // Both parts below share these options, so the later launches find the acceptance that the first
  // one stored.
  auto options = NewInstall();
  InOwnProcess([&] {
    std::string opened;
    Application::OnUrlOpened.SubscribeForever([&](const std::string& url) { opened = url; });
    Playtest::Launch(options);
    Playtest::Run("until screen TOS; wait 10; tap Read the terms");
    EXPECT_THAT(opened, HasSubstr("https://"));
    EXPECT_EQ(GameBootstrapper::ScreenName(), "TOS");
    // Until the terms are accepted, nothing with analytics in its name may appear in the data
    // directory.
    EXPECT_THAT(Files::ListTree(options.dataDirectory), Not(Contains(HasSubstr("analytics"))));
    Playtest::Run("tap Accept; start");
  });
  for (const bool debug : {false, true}) {
    options.debug = debug;
    InOwnProcess([&] {
      // Subscribed before the launch, so that even a brief report of TOS during start-up fails the
      // test.
      GameBootstrapper::OnScreenChanged.SubscribeForever(
          [](const std::string& name) { EXPECT_NE(name, "TOS"); });
      Playtest::Launch(options);
      Playtest::Run("start; wait 1");
      for (const char* scene : {"Splash", "ManagersMeta", "PostTOSManagers"})
        EXPECT_FALSE(Scenes::IsLoaded(scene));
    });
  }
}

TEST(StartUp, ASceneSwitchPassesEveryStateAndHoldsTheNewSceneBack) {
  Playtest::Launch({.scene = "Tutorial"});
  const auto loader = SceneLoader::Instance();
  std::vector<std::string> states;
  loader->OnSceneLoadingStateChanged.SubscribeForever(
      [&](SceneLoadingState state) { states.push_back(EnumName(state)); });

  // The switch runs over time: after two seconds the loading screen is up and KitSample does not
  // yet count as loaded, and two seconds later it is the active scene.
  loader->Start(loader->LoadSceneAsync("KitSample", {"Tutorial"}, "KitSample", 2, TransitionType::Crossfade,
                                       TransitionType::Crossfade));
  Playtest::Wait(2);
  EXPECT_FALSE(Scenes::IsLoaded("KitSample"));
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Loading Screen");
  Playtest::Wait(2);
  EXPECT_EQ(Scenes::ActiveName(), "KitSample");
  EXPECT_THAT(states,
              ElementsAre("TransitioningIn", "LoadingAsync", "UnloadingOld", "TransitioningOut", "Done"));
}

TEST(RemoteConfiguration, TakesAGoodAnswerAndOtherwiseKeepsTheBundledValues) {
  // Each answer is paired with whether it should be taken. The refused ones are cut-off JSON,
  // valid JSON that is an array instead of an object, and a good body under status 500.
  const std::vector<std::pair<HttpResponse, bool>> answers = {
      {{200, R"({"record_tutorial":true,"use_haptics":"often"})"}, true},
      {{200, R"({"record_tutorial":tr)"}, false},
      {{200, "[true]"}, false},
      {{500, R"({"record_tutorial":true})", "status 500"}, false},
  };
  for (const auto& [answer, recording] : answers) {
    InOwnProcess([&] {
      std::string asked;
      HttpRequest::SetResponder([&](const HttpMessage& message) {
        asked = message.url;
        return answer;
      });
      Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = "http://localhost/config";
      Playtest::Launch({.scene = "Tutorial"});

      const auto remote = RemoteManager::Instance();
      EXPECT_EQ(asked, "http://localhost/config?userId=" + remote->GetRemoteConfigGUID() +
                           "&environment=production");
      // The default passed is the opposite of the expected value, so a key that is missing
      // altogether cannot pass unnoticed.
      EXPECT_EQ(remote->GetBool("record_tutorial", !recording), recording);
      // "often" is no switch, so the caller's default stands; a refused answer leaves the bundled false.
      EXPECT_EQ(remote->GetBool("use_haptics", true), recording);
    });
  }
}

TEST(RemoteConfiguration, ASlowServerHoldsTheStartForFiveSecondsAndItsLateAnswerStillCounts) {
  std::promise<void> mayAnswer;
  const std::future<void> permission = mayAnswer.get_future();
  LoopbackServer server;
  server.Get("/config", [&](const auto&, auto& response) {
    // Holds the answer until the test releases it; the cap of 60 seconds lets the handler return
    // even if that never happens.
    permission.wait_for(std::chrono::seconds(60));
    response.body = R"({"record_tutorial":true})";
  });
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = server.Serve() + "/config";
  std::vector<double> appliedAt;
  RemoteManager::remoteDataLoaded.SubscribeForever([&] { appliedAt.push_back(GameTime::PreciseReal()); });
  Playtest::Launch({});
  Playtest::Run("start");
  // Exactly one event so far, between 4.5 and 6.5 seconds: the start went on with the bundled
  // values. The late answer raises the event a second time.
  EXPECT_THAT(appliedAt, testing::ElementsAre(testing::DoubleNear(5.5, 1)));
  EXPECT_FALSE(RemoteManager::Instance()->GetBool("record_tutorial", true));

  mayAnswer.set_value();
  AwaitNetwork("the late answer", [&] { return appliedAt.size() == 2; });
  EXPECT_TRUE(RemoteManager::Instance()->GetBool("record_tutorial", false));
}

TEST(RemoteConfiguration, ATypeNameInAnAnswerChoosesNothing) {
  const auto read =
      RemoteManager::ReadJsonToObject<RemoteObject>(R"({"$type":"BootstrapConfigScriptable","key":"a"})");
  EXPECT_EQ(read.value().key, "a");
  EXPECT_FALSE(RemoteManager::ReadJsonToObject<RemoteObject>("{"));
}

TEST(Review, IsAskedForTwiceAtMostAndADayApart) {
  Playtest::Launch({.scene = "Tutorial"});
  const auto review = ReviewManager::Instance();
  for (const bool mayAskAgain : {true, false}) {
    ASSERT_TRUE(review->OkToShowAskForReview());
    review->AskForReviewSuccess();
    // A day is 86,400 seconds, so the wait is tested one second short and then at the full day.
    // After the second success even a full day does not allow another request.
    Playtest::Skip(86'399);
    EXPECT_FALSE(review->OkToShowAskForReview());
    Playtest::Skip(1);
    EXPECT_EQ(review->OkToShowAskForReview(), mayAskAgain);
  }
}

}  // namespace
}  // namespace Pelorix
