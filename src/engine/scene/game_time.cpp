/*
 * Keeps real, game and fixed time. BeginFrame moves the first two; BeginFixedStep is then called
 * until it returns false, which also switches Delta and PreciseNow back from step time to frame
 * time.
 */
#include "engine/scene/game_time.h"

#include <algorithm>

namespace Pelorix {
namespace {

constexpr double kLongestStepSeconds = 1.0 / 3;

double gameNow = 0;
double gameDelta = 0;
double realNow = 0;
double realDelta = 0;
double fixedNow = 0;
double sceneStart = 0;
float timeScale = 1;
bool inFixedStep = false;
int64_t frameNumber = 0;

}  // namespace

float GameTime::Delta() { return inFixedStep ? kFixedStep : static_cast<float>(gameDelta); }
float GameTime::RealDelta() { return static_cast<float>(realDelta); }
double GameTime::PreciseNow() { return inFixedStep ? fixedNow : gameNow; }
float GameTime::SinceSceneLoad() { return static_cast<float>(PreciseNow() - sceneStart); }
double GameTime::PreciseReal() { return realNow; }
int64_t GameTime::FrameNumber() { return frameNumber; }
float GameTime::Scale() { return timeScale; }
// A scale of 0 halts game time while real time runs on; negative scales count as 0.
void GameTime::SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void GameTime::BeginFrame(double now) {
  ++frameNumber;
  realDelta = now - realNow;
  realNow = now;
  // The cap comes after scaling: a stall of 2 seconds at scale 1 moves the game by a third of a
  // second, though RealDelta still says 2.
  gameDelta = std::min(realDelta * timeScale, kLongestStepSeconds);
  gameNow += gameDelta;
}

bool GameTime::BeginFixedStep() {
  // What is left over waits for a later frame. If a step were 0.02, an advance of 0.05 from level
  // clocks would run two steps and leave 0.01.
  inFixedStep = fixedNow + kFixedStep <= gameNow;
  if (inFixedStep) fixedNow += kFixedStep;
  return inFixedStep;
}

void GameTime::RestartSceneClock() { sceneStart = gameNow; }

}  // namespace Pelorix
