#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "engine/render/noise.h"
#include "engine/render/renderable.h"

namespace Pelorix {

class Sprite;
struct AtlasRegion;

// Throws out small pictures that fly, change and die: docs/drawing.md lists its fields. Cameras draw them,
// unless a UiParticles on the same object shows them in a canvas.
class ParticleEmitter : public Renderable {
 public:
  NESTED_ENUM(Facing, camera, up, motion);

  // A particle as it looks now, in world units.
  struct Look {
    Vec3 position;
    Vec3 velocity;
    float size;
    float radians;
    Color color;
  };

  static void Describe(Type<ParticleEmitter>& type);
  ParticleEmitter();

  // Throws the burst and starts the steady stream, here and in the emitters below this object.
  void Play();
  // Ends the stream, here and below. What is in the air lives on.
  void Stop();
  void Clear() { _particles.clear(); }
  bool IsPlaying() const { return _streaming || !_particles.empty(); }

  void Emit(int count);
  // As if the emitter stood at this point of the world.
  void EmitAt(const Vec3& position, int count);
  int ParticleCount() const { return int(_particles.size()); }

  void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }
  // Particles end their lives on this object.
  void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }

  void Collect(ViewList& list) override;

  // For UiParticles.
  void KeepToCanvas() { _inCanvas = true; }
  Look LookOf(int index) const;
  AtlasRegion Picture(float pixelsPerUnit) const;
  bool IsAdditive() const { return _additive; }

  Color Tint;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;  // 0..1
    float lifeSeconds;
    float unit;  // The emitter's scale when it was born.
    float size;
    float degrees;
    float spin;
    Color color;
  };

  void Enabling() override;
  void Disabling() override;
  void LateFrame() override;

  void Begin();
  void Stream(float seconds);
  void Move(float seconds);
  Vec3 RandomDirection();
  Vec3 RandomOffset();

  Shared<Sprite> _sprite;
  bool _playOnEnable = true;
  int _burst = 0;
  float _rate = 0;
  float _duration = 0;
  Vec2 _life{1};
  Vec3 _area{0};
  Vec3 _direction = kUp;
  float _spread = 180;
  Vec2 _speed{0};
  float _gravity = 0;
  float _drag = 0;
  Vec2 _size{0.3f};
  Vec2 _spin{0};
  std::vector<Color> _colors;
  std::vector<float> _sizeOverLife;
  std::vector<float> _alphaOverLife{1, 1, 0};
  Facing _facing = Facing::camera;
  bool _additive = false;
  bool _realTime = false;
  bool _carried = false;
  bool _destroyWhenDone = false;
  Ref<SceneObject> _target;

  bool _inCanvas = false;
  bool _streaming = false;
  bool _hasEmitted = false;
  float _streamSeconds = 0;
  float _owed = 0;  // The fraction of a particle that the stream has yet to throw.
  Vec3 _lastPosition{0};
  std::vector<Particle> _particles;
  NoiseSequence _noise;
};

}  // namespace Pelorix
