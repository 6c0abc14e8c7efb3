/*
 * Moves a character in fixed steps. Movement smooths the input, turns it into a direction seen
 * from the camera, and writes the body's whole velocity; GroundCheck then settles the vertical
 * speed that the next step will use. Wake copies the configured speeds into the current ones,
 * which the setters change later.
 */
#include "modules/charactercontroller/character_controller.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "framework/input/input_manager.h"

namespace Pelorix::FishingGame {
namespace {

// Below this length a move gives no usable direction to look in, so the character keeps its
// rotation.
constexpr float kSmallestMove = 1e-5f;

}  // namespace

REGISTER_TYPE(CharacterController);

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Field("_character", &CharacterController::_character)
      .Field("_inputID", &CharacterController::_inputID)
      .Field("_moveSpeed", &CharacterController::_moveSpeed)
      .Field("_interpolation", &CharacterController::_interpolation)
      .Optional("_animator", &CharacterController::_animator)
      .Optional("_rigidBody", &CharacterController::_rigidBody)
      .Field("_gravity", &CharacterController::_gravity)
      .Field("_gravityAcceleration", &CharacterController::_gravityAcceleration)
      .Field("_originOffset", &CharacterController::_originOffset)
      .Field("_sphereRadius", &CharacterController::_sphereRadius)
      .Field("_maxDistance", &CharacterController::_maxDistance)
      .Field("_layers", &CharacterController::_layers);
}

void CharacterController::SetMovementSpeed(float value) {
  _currentMoveSpeed = value;
  _animator->SetFloat("MoveSpeed", value);
}

bool CharacterController::IsGrounded() const {
  const Ray down{_character->Position() + _originOffset, -kUp};
  return Physics::SphereCast(down, _sphereRadius, _maxDistance, _layers).has_value();
}

void CharacterController::Wake() {
  _currentInterpolation = _interpolation;
  _currentMoveSpeed = _moveSpeed;
  // Starts with the speed used on the ground, since Movement runs before the first GroundCheck.
  _currentVelocity = _gravity;
  if (!_animator) _animator = _character->Get<Animator>();
  if (!_rigidBody) _rigidBody = _character->Get<RigidBody>();
}

void CharacterController::FirstFrame() { OnCharacterSpawned.Raise(_character); }

void CharacterController::FixedStep() {
  Movement();
  GroundCheck();
}

void CharacterController::Movement() {
  const Vec2 input =
      InputManager::Instance()->GetInput(_inputID) + Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  // The share of the gap closed in each step. With a step of 0.02 and an interpolation of 10 it is
  // 0.2; the clamp keeps large values from overshooting the target.
  const float share = Clamp01(GameTime::kFixedStep * _currentInterpolation);
  _currentV = Lerp(_currentV, input.y, share);
  _currentH = Lerp(_currentH, input.x, share);

  const Vec3 move = MoveVector();
  if (glm::length(move) >= kSmallestMove) {
    _currentDirection = Slerp(_currentDirection, move, share);
    _character->SetRotation(LookRotation(_currentDirection));
    _animator->SetFloat("MoveSpeed", glm::length(move));
  }
  // This replaces the velocity entirely, so the vertical part must be supplied here each time.
  _rigidBody->velocity =
      _currentDirection * _currentMoveSpeed * GameTime::kFixedStep + kUp * _currentVelocity;
}

void CharacterController::GroundCheck() {
  // Landing resets the speed. In the air it builds up: with the defaults and a step of 0.02 it
  // goes -1, -1.2, -1.4.
  _currentVelocity = IsGrounded() ? _gravity : _currentVelocity + _gravityAcceleration * GameTime::kFixedStep;
}

// Level with the ground and no longer than 1, however steeply the camera looks down.
Vec3 CharacterController::MoveVector() const {
  const SceneObject& camera = Camera::Main()->Owner();
  const Vec3 direction = camera.Forward() * _currentV + camera.Right() * _currentH;
  // The length is taken before flattening, so a tilted camera does not slow the walk. Looking 60
  // degrees down with _currentV at 0.5, the flat part is 0.25 long, but the result is 0.5.
  return Normalized(Vec3(direction.x, 0, direction.z)) * Clamp01(glm::length(direction));
}

}  // namespace Pelorix::FishingGame
