#pragma once

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "playtest/bot/duelling.h"
#include "support/world_fixture.h"

// What the tests of the fishers and the duels share.
namespace Pelorix::Duels {

inline constexpr double kPatienceSeconds = 900;

inline std::vector<Ref<AICharacter>> Fishers() { return Scenes::FindAll<AICharacter>(); }

inline bool IsChallenged() { return Bot::Find("Challenge/Accept").has_value(); }

// Calls `act` over and over until `done`; time passes even when it does nothing.
inline void Repeat(const std::string& what, const std::function<void()>& act,
                   const std::function<bool()>& done) {
  const auto actAndTest = [&] {
    if (!done()) act();
    return done();
  };
  const double end = GameTime::PreciseReal() + kPatienceSeconds;
  while (!actAndTest()) {
    if (GameTime::PreciseReal() > end) throw PlaytestFailure(what + " never came");
    Playtest::Step(3);
  }
}

// Lets the bot finish whatever errand it has begun.
inline void ComeBackToTheWorld(Bot& bot) {
  Playtest::Wait(1);
  Repeat("a free hand", [&] { bot.TakeTurn(); }, CanWalk);
}

// Walks up to fishers until one of them offers a duel, and accepts.
inline void AcceptADuel(Bot& bot) {
  ComeBackToTheWorld(bot);
  bool accepted = false;
  const auto seek = [&] {
    accepted = AcceptChallenge(bot);
    if (!accepted) ApproachFisher(bot);
  };
  Repeat("a challenge", seek, [&] { return accepted; });
  Playtest::Wait(0.5);
}

inline void StartADuel(Bot& bot) {
  AcceptADuel(bot);
  ASSERT_TRUE(PickLure(bot));
  ASSERT_TRUE(DuelManager::IsDuelActive());
}

inline void WaitForResults() {
  Playtest::Until("the results", [] { return !DuelManager::IsDuelActive(); });
  Playtest::Wait(1);
}

// Through whatever popups the reward brings.
inline void Claim(Bot& bot) {
  const auto isOver = [] { return !DuelManager::Instance()->DuelAICharacter(); };
  Repeat("the end of the duel", [&] { bot.TakeTurn(); }, isOver);
}

}  // namespace Pelorix::Duels
