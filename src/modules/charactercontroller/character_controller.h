#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Pelorix {
class Animator;
class RigidBody;
}  // namespace Pelorix

namespace Pelorix::FishingGame {

// Walks a character by its rigid body, in the directions that the main camera shows, and brings its own
// gravity: the body must have none, and a frozen rotation. The fishing world walks on a navigation mesh
// instead, but its camera follows whatever character is announced here.
class CharacterController : public Component {
 public:
  static inline Event<Ref<SceneObject>> OnCharacterSpawned;

  static void Describe(Type<CharacterController>& type);

  // The setters change the value in use; the getters give the one that content set.
  void SetMovementSpeed(float value);
  float GetMovementSpeed() const { return _moveSpeed; }
  void SetInterpolationSpeed(float value) { _currentInterpolation = value; }
  float GetInterpolationSpeed() const { return _interpolation; }
  bool IsGrounded() const;

 private:
  void Wake() override;
  void FirstFrame() override;
  void FixedStep() override;

  void Movement();
  void GroundCheck();
  Vec3 MoveVector() const;

  Ref<SceneObject> _character;
  std::string _inputID;
  // It is multiplied by the fixed step: 200 walks 4 units a second.
  float _moveSpeed = 2;
  float _interpolation = 10;
  Ref<Animator> _animator;
  Ref<RigidBody> _rigidBody;
  // The vertical speed on the ground, and what a second in the air adds to it.
  float _gravity = -1;
  float _gravityAcceleration = -10;
  // The probe for the ground. It must start clear of it.
  Vec3 _originOffset{0, 0.5f, 0};
  float _sphereRadius = 0.5f;
  float _maxDistance = 1.2f;
  LayerMask _layers;

  float _currentMoveSpeed = 0;
  float _currentInterpolation = 0;
  float _currentV = 0;
  float _currentH = 0;
  // Its length is the share of full speed.
  Vec3 _currentDirection{0};
  float _currentVelocity = 0;
};

}  // namespace Pelorix::FishingGame
