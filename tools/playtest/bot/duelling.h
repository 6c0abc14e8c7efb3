#pragma once

// The steps of a duel, each through the bot's own hands, for habits and tests to put together. Each is false
// when there is nothing of the kind to do.
namespace Pelorix {

class Bot;

// Walks a little way towards the nearest fisher who is up and about.
bool ApproachFisher(Bot& bot);
bool AcceptChallenge(Bot& bot);
// Taps one of the offer, and starts the duel.
bool PickLure(Bot& bot);
bool ClaimDuelReward(Bot& bot);

}  // namespace Pelorix
