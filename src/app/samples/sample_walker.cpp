/*
 * Turns joystick and axis input into a smoothed walk of the agent, and passes the resulting speed
 * to the animator. The velocity and its rate of change are kept between frames, so the walk builds
 * up and dies away gradually.
 */
#include "app/samples/sample_walker.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/input.h"
#include "engine/ui/joystick.h"

namespace Pelorix {
namespace {

constexpr float kSmoothSeconds = 0.12f;

}  // namespace

REGISTER_TYPE(SampleWalker);

void SampleWalker::Describe(Type<SampleWalker>& type) {
  type.Field("_agent", &SampleWalker::_agent)
      .Field("_animator", &SampleWalker::_animator)
      .Field("_joystick", &SampleWalker::_joystick);
}

void SampleWalker::Frame() {
  // Stick and axes add up, so the sum can be longer than 1 until the heading is clamped.
  const Vec2 push = _joystick->Direction() + Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  // The camera looks along -z, so both axes are mirrored.
  const Vec3 heading = ClampLength({-push.x, 0, -push.y}, 1);
  _velocity =
      SmoothDamp(_velocity, heading * _agent->speed, _acceleration, kSmoothSeconds, GameTime::Delta());
  _agent->Move(_velocity * GameTime::Delta());
  _animator->SetFloat("MoveSpeed", glm::length(_velocity));
  // A zero heading gives no direction to look in, so the walker keeps its facing while it glides
  // to a halt.
  if (push == Vec2(0)) return;
  Owner().SetRotation(
      RotateTowards(Owner().Rotation(), LookRotation(heading), _agent->angularSpeed * GameTime::Delta()));
}

}  // namespace Pelorix
