#include "engine/animation/easing.h"

#include <array>

#include "engine/core/math.h"

namespace Pelorix {
namespace {

// Makes OutBack overshoot by a tenth.
constexpr float kBackPull = 1.70158f;

// A ball dropped from 1, which keeps half its speed at each of three bounces.
float DroppedBallHeight(float t) {
  constexpr float kFallsInAll = 2.75f;
  float sinceApex = t * kFallsInAll;
  float fall = 1;
  while (sinceApex > fall && fall > 0.2f) {
    sinceApex -= fall * 1.5f;
    fall /= 2;
  }
  return fall * fall - sinceApex * sinceApex;
}

// The In form of each family, in the order of the enum. Out and InOut are mirrored from it.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return DroppedBallHeight(1 - t); },
    [](float t) { return t * t * ((kBackPull + 1) * t - kBackPull); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023 * std::cos((1 - t) * 6.5f * kPi); },
};

float EasedInFamily(Ease ease, float t) {
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const auto in = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Spring:
      return 1 - left * left * left * std::cos(t * 2.5f * kPi);
    case Ease::Shake:
      return left * std::sin(t * 8 * kPi);
    case Ease::Punch:
      return 1.4f * left * left * std::sin(t * 3 * kPi);
    case Ease::Step:
      return 0;
    default:
      return EasedInFamily(ease, t);
  }
}

}  // namespace Pelorix
