/*
 * Waits on the bootstrapper's loading status and screen name, agrees to the terms through the
 * scripts' own tap command if they show, then waits for loading to end. The two waits have
 * separate patience, so start-up may take up to twice that.
 */
#include "engine/core/format.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

constexpr double kStartUpPatienceSeconds = 20;
constexpr double kTermsReadingSeconds = 0.6;

bool IsOver() {
  return GameBootstrapper::CurrentLoadingStatus() == GameBootstrapper::GameLoadingStatus::Done;
}
bool AsksForTerms() { return GameBootstrapper::ScreenName() == "TOS"; }

void PlayThroughStartUp(const CommandArguments&) {
  try {
    // Also stops when loading is done, or a start-up without terms would fail here.
    Playtest::Until("the terms", [] { return IsOver() || AsksForTerms(); }, kStartUpPatienceSeconds);
    if (AsksForTerms()) {
      Playtest::Wait(kTermsReadingSeconds);
      Playtest::Run("tap Terms/Agree");
    }
    Playtest::Until("the end of start-up", IsOver, kStartUpPatienceSeconds);
  } catch (const PlaytestFailure& failure) {
    const std::string busy = Join(GameBootstrapper::Instance()->BusyManagers(), " ");
    throw PlaytestFailure(fmt::format("{}; managers still initialising: {}", failure.what(), busy));
  }
}

const PlaytestCommand kStart("start", "", "goes through start-up, agreeing to the terms if asked",
                             PlayThroughStartUp);

}  // namespace
}  // namespace Pelorix
