/*
 * Keeps one clock, the fish's age, and works out the body's height, turn and size from it afresh
 * in each late frame, after the first frame has put one splash on the water.
 */
#include "fishing/fish/leaping_fish.h"

#include "engine/animation/easing.h"
#include "engine/engine.h"
#include "fishing/fish/fish.h"
#include "fishing/spots/water_surface.h"

namespace Pelorix {
namespace {

constexpr float kEmergingSeconds = 0.35f;
constexpr float kLift = 2.6f;
constexpr float kBaseScale = 1.35f;
constexpr float kScalePerStar = 0.05f;
constexpr float kFlapDegrees = 22;
constexpr float kFlapRadiansPerSecond = 11;
// Its flank faces a camera that looks down along -z.
constexpr float kLeanDegrees = -45;

}  // namespace

REGISTER_TYPE(LeapingFish);

void LeapingFish::Describe(Type<LeapingFish>& type) {
  type.Field("_fish", &LeapingFish::_fish)
      .Field("_body", &LeapingFish::_body)
      .Field("_splashEffect", &LeapingFish::_splashEffect);
}

void LeapingFish::FirstFrame() {
  Instantiate(_splashEffect, OnWaterSurface(Owner().Position()), kNoRotation);
}

void LeapingFish::LateFrame() {
  _age += GameTime::Delta();
  const float emerged = Clamp01(_age / kEmergingSeconds);
  const float flap = kFlapDegrees * std::sin(_age * kFlapRadiansPerSecond);
  // Only the lift and the growth stop at 0.35 seconds; the flap runs on.
  _body->SetPosition(Owner().Position() + kUp * (kLift * Eased(Ease::OutSine, emerged)));
  _body->SetRotation(AngleAxis(kLeanDegrees, kRight) * FromEuler({flap, 90, 0}));
  // Three stars settle at 1.35 + 3 * 0.05 = 1.5, which OutBack briefly overshoots on the way.
  _body->SetLocalScale(
      Vec3(Eased(Ease::OutBack, emerged) * (kBaseScale + kScalePerStar * float(_fish->GetStarCount()))));
}

}  // namespace Pelorix
