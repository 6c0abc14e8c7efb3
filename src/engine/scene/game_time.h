#pragma once

#include <cstdint>

namespace Pelorix {

// The frame's clocks, in seconds. Game time follows the time scale and takes no step above a third of a
// second.
class GameTime {
 public:
  static constexpr float kFixedStep = 0.02f;

  // This frame's step of game time; inside a fixed step, kFixedStep.
  static float Delta();
  static float RealDelta();
  // Game time since the start; inside a fixed step, that step's time.
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  // Game time since the last single-mode scene load.
  static float SinceSceneLoad();
  // Real time since the start, as it was when this frame began.
  static float Real() { return static_cast<float>(PreciseReal()); }
  static double PreciseReal();
  static int64_t FrameNumber();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class FrameLoop;
  friend class Scenes;
  static void BeginFrame(double realNow);
  // False when no fixed step is due; the clocks are then the frame's again.
  static bool BeginFixedStep();
  static void RestartSceneClock();
};

}  // namespace Pelorix
