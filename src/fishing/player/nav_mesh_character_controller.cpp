/*
 * Moves the character over the navigation mesh from joystick and keyboard input, once a frame.
 * FollowInput adds both sources together and gives the result to Walk for the step and to Turn for
 * the facing, or calls Brake when there is nothing to follow. Walk and Brake smooth the same
 * velocity, so a change from one to the other makes no jump. Input is followed only while the
 * agent is enabled, which is how RefreshAgent holds the character for a frame after a warp.
 */
#include "fishing/player/nav_mesh_character_controller.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/platform/input.h"
#include "framework/input/input_manager.h"

namespace Pelorix {
namespace {

constexpr const char* kMoveSpeed = "MoveSpeed";
constexpr float kNoInputSquared = 1e-10f;
constexpr unsigned kAreaCount = 32;

}  // namespace

REGISTER_TYPE(NavMeshCharacterController);

void NavMeshCharacterController::Describe(Type<NavMeshCharacterController>& type) {
  using Self = NavMeshCharacterController;
  type.Field("_character", &Self::_character)
      .Field("_inputID", &Self::_inputID)
      .Field("_moveEnabled", &Self::_moveEnabled)
      .Field("_moveSpeed", &Self::_moveSpeed)
      .Field("_angularSpeed", &Self::_angularSpeed)
      .Field("_moveSmoothTime", &Self::_moveSmoothTime)
      .Field("_movementWalkAnimationThreshold", &Self::_movementWalkAnimationThreshold)
      .Field("_moveCurve", &Self::_moveCurve)
      .Field("_aimEnabled", &Self::_aimEnabled)
      .Field("_aimSpeed", &Self::_aimSpeed)
      .Field("_aimSpeedMultiplierWhenStanding", &Self::_aimSpeedMultiplierWhenStanding)
      .Field("_aimCurve", &Self::_aimCurve)
      .Optional("_animator", &Self::_animator)
      .Field("_playerRecordingReference", &Self::_playerRecordingReference);
}

void NavMeshCharacterController::Wake() {
  _agent = _character->Get<NavAgent>();
  _agent->speed = _moveSpeed;
  _agent->angularSpeed = _angularSpeed;
  if (!_animator) _animator = _character->Get<Animator>();
}

void NavMeshCharacterController::FirstFrame() { OnCharacterSpawned.Raise(_character); }

void NavMeshCharacterController::Frame() {
  if (_agent->IsEnabled()) FollowInput();
  // Copied after the step, so that the reference has this frame's pose, and also while the agent
  // is off.
  _playerRecordingReference->SetPosition(_character->Position());
  _playerRecordingReference->SetRotation(_character->Rotation());
}

void NavMeshCharacterController::FollowInput() {
  const Ref<InputManager> inputs = InputManager::Instance();
  const bool wasActive = std::exchange(_inputActive, inputs->IsInputActive(_inputID));
  if (_inputActive && !wasActive) OnInputActivated.Raise();
  // Checked after the activity is recorded, so OnInputActivated is still raised while input is
  // ignored.
  if (_inputIgnored) return Brake();

  Vec2 input(Input::Axis("Horizontal"), Input::Axis("Vertical"));
  if (!_inputActive && glm::dot(input, input) < kNoInputSquared) return Brake();

  input += inputs->GetInput(_inputID);
  // Each axis is clamped after adding, so push runs from 0 to 2: a full diagonal gives 1 + 1.
  const Vec3 direction(-Clamp(input.x, -1.0f, 1.0f), 0, -Clamp(input.y, -1.0f, 1.0f));
  const float push = glm::dot(direction, direction);
  // Without this, a character that is locked in mid-stride would go on treading the air.
  if (!_moveEnabled) Brake();
  // Walk is not called while movement is off, and _standing is then false, so Turn keeps its full
  // speed.
  _standing = _moveEnabled && !Walk(direction, push);
  if (_aimEnabled) Turn(input, push);
}

void NavMeshCharacterController::Brake() {
  movement = SmoothDamp(movement, Vec3(0), _moveRef, _moveSmoothTime, GameTime::Delta());
  _agent->Move(movement * GameTime::Delta());
  SetMovementSpeed(glm::length(movement));
}

bool NavMeshCharacterController::Walk(const Vec3& direction, float push) {
  const Vec3 start = _character->Position();
  const Vec3 wanted = Normalized(direction) * _moveCurve.Evaluate(push) * _moveSpeed;
  movement = SmoothDamp(movement, wanted, _moveRef, _moveSmoothTime, GameTime::Delta());
  _agent->speed = glm::dot(movement, movement);
  _agent->Move(movement * GameTime::Delta());

  // What counts is the ground really covered, which an edge of the mesh may cut short. At the
  // default threshold of 0.01, a step under 0.1 units is undone and the walk animation gets a
  // speed of 0. The smoothed velocity is kept and carries on in the next frame.
  const Vec3 step = _character->Position() - start;
  const bool moved = glm::dot(step, step) >= _movementWalkAnimationThreshold;
  if (!moved) _character->SetPosition(start);
  _animator->SetFloat(kMoveSpeed, moved ? _agent->speed : 0);
  return moved;
}

void NavMeshCharacterController::Turn(const Vec2& input, float push) {
  // Matches the mirrored direction that Walk uses: input (1, 0) walks towards -x and gives a yaw
  // of -90 degrees.
  const float yaw = std::atan2(-input.x, -input.y) * kRadiansToDegrees;
  const float step = _aimCurve.Evaluate(push) * _aimSpeed * (_standing ? _aimSpeedMultiplierWhenStanding : 1);
  _character->SetRotation(RotateTowards(_character->Rotation(), AngleAxis(yaw, kUp), step));
}

void NavMeshCharacterController::SetMovementSpeed(float value) {
  _agent->speed = value;
  _animator->SetFloat(kMoveSpeed, value);
}

void NavMeshCharacterController::SetAngularSpeed(float value) { _agent->angularSpeed = value; }

void NavMeshCharacterController::SetAgentIsStopped(bool value) {
  _agent->isStopped = value;
  if (value) _agent->velocity = Vec3(0);
}

void NavMeshCharacterController::SetAgentPosition(const Vec3& position) {
  _agent->Warp(position);
  Start(RefreshAgent());
}

Routine NavMeshCharacterController::RefreshAgent() {
  _animator->SetEnabled(false);
  _agent->SetEnabled(false);
  co_await NextFrame();
  _animator->SetEnabled(true);
  _agent->SetEnabled(true);
}

void NavMeshCharacterController::AddNavmeshAreaMask(int area) {
  // Areas are added to the mask and none is taken away. The remainder keeps the bit within 32, so
  // area 35 sets bit 3. Before Wake there is no agent, and the call does nothing.
  if (_agent) _agent->areaMask |= NavAreaBit(int(unsigned(area) % kAreaCount));
}

}  // namespace Pelorix
