#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Animator;
class NavAgent;

// Walks and turns the player's character by the joystick and the keyboard. The camera looks along -z, so
// both input axes are mirrored.
class NavMeshCharacterController : public Component {
 public:
  using InputActivated = Event<>;

  static inline InputActivated OnInputActivated;
  static inline Event<Ref<SceneObject>> OnCharacterSpawned;

  static void Describe(Type<NavMeshCharacterController>& type);

  virtual void SetMovementSpeed(float value);
  virtual void SetAngularSpeed(float value);
  // Holds the character still, whatever the switches below say.
  void SetInputIgnored(bool ignored) { _inputIgnored = ignored; }
  virtual void SetMovementEnabled(bool value) { _moveEnabled = value; }
  virtual void SetRotationEnabled(bool value) { _aimEnabled = value; }
  virtual void SetAgentIsStopped(bool value);
  // The configured speeds, not the agent's present ones.
  virtual float GetMovementSpeed() const { return _moveSpeed; }
  virtual float GetAngularSpeed() const { return _angularSpeed; }

  // The character stands still for the frame after the jump.
  void SetAgentPosition(const Vec3& position);
  // Takes the number of an area, not a mask.
  void AddNavmeshAreaMask(int area);

  bool IsMovementEnabled() const { return _moveEnabled && !_inputIgnored; }
  bool IsInputActive() const { return _inputActive; }
  // Pushed, but getting nowhere.
  bool Standing() const { return _standing; }

 private:
  void Wake() override;
  void FirstFrame() override;
  void Frame() override;

  void FollowInput();
  void Brake();
  // False when the step came to nothing.
  bool Walk(const Vec3& direction, float push);
  void Turn(const Vec2& input, float push);
  Routine RefreshAgent();

  Ref<SceneObject> _character;
  std::string _inputID;
  bool _moveEnabled = true;
  float _moveSpeed = 2;
  float _angularSpeed = 50;
  float _moveSmoothTime = 0.2f;
  float _movementWalkAnimationThreshold = 0.01f;  // A squared distance.
  Curve _moveCurve;                               // Over the squared length of the input, 0..2.
  bool _aimEnabled = true;
  float _aimSpeed = 0.6f;  // Degrees a frame.
  float _aimSpeedMultiplierWhenStanding = 0.5f;
  Curve _aimCurve;
  Ref<Animator> _animator;
  Ref<SceneObject> _playerRecordingReference;

  Ref<NavAgent> _agent;
  Vec3 movement{0};
  Vec3 _moveRef{0};
  bool _inputIgnored = false;
  bool _inputActive = false;
  bool _standing = false;
};

}  // namespace Pelorix
