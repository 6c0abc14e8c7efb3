/*
 * Spawns and moves short-lived particles and works out how each one looks. Enabling or Play only
 * arms the stream through Begin; LateFrame then moves what is alive, throws what is owed through
 * Stream and Emit, and may destroy the object. Particles are stored in world space, and LookOf
 * derives their present look from that state without changing it. Collect turns those looks into
 * quads for a camera, unless the emitter was kept to a canvas.
 */
#include "engine/render/particle_emitter.h"

#include "engine/engine.h"
#include "engine/render/view_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace Pelorix {
namespace {

constexpr int kMaxParticles = 500;
constexpr float kWorldPixelsPerUnit = 80;
constexpr float kStreakSeconds = 0.035f;
constexpr float kHomingStartAge = 0.25f;

int emittersMade = 0;

// The values are spread evenly over a life; with none it is 1 throughout.
float OverLife(const std::vector<float>& values, float age) {
  if (values.empty()) return 1;
  // With values {1, 1, 0} and age 0.75, place is 1.5, so the result lies halfway between the last
  // two: 0.5. At age 1 the index is already the last, and the min below keeps its neighbour in
  // range.
  const float place = Clamp01(age) * float(values.size() - 1);
  const auto index = size_t(TruncateToInt(place));
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - float(index));
}

}  // namespace

REGISTER_TYPE(ParticleEmitter);

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
  type.Optional("sprite", &ParticleEmitter::_sprite)
      .Field("playOnEnable", &ParticleEmitter::_playOnEnable)
      .Field("burst", &ParticleEmitter::_burst)
      .Field("rate", &ParticleEmitter::_rate)
      .Field("duration", &ParticleEmitter::_duration)
      .Field("life", &ParticleEmitter::_life)
      .Field("area", &ParticleEmitter::_area)
      .Field("direction", &ParticleEmitter::_direction)
      .Field("spread", &ParticleEmitter::_spread)
      .Field("speed", &ParticleEmitter::_speed)
      .Field("gravity", &ParticleEmitter::_gravity)
      .Field("drag", &ParticleEmitter::_drag)
      .Field("size", &ParticleEmitter::_size)
      .Field("spin", &ParticleEmitter::_spin)
      .Field("colors", &ParticleEmitter::_colors)
      .Field("tint", &ParticleEmitter::Tint)
      .Field("sizeOverLife", &ParticleEmitter::_sizeOverLife)
      .Field("alphaOverLife", &ParticleEmitter::_alphaOverLife)
      .Field("facing", &ParticleEmitter::_facing)
      .Field("additive", &ParticleEmitter::_additive)
      .Field("realTime", &ParticleEmitter::_realTime)
      .Field("carried", &ParticleEmitter::_carried)
      .Field("destroyWhenDone", &ParticleEmitter::_destroyWhenDone)
      .Optional("target", &ParticleEmitter::_target)
      .Action("Play", &ParticleEmitter::Play)
      .Action("Stop", &ParticleEmitter::Stop)
      .Action("Emit", &ParticleEmitter::Emit);
}

// The running count gives each emitter its own seed, so that two alike do not throw identical
// particles.
ParticleEmitter::ParticleEmitter() : _noise(++emittersMade) {}

void ParticleEmitter::Enabling() {
  Renderable::Enabling();
  if (_playOnEnable) Begin();
}

void ParticleEmitter::Disabling() {
  Renderable::Disabling();
  _streaming = false;
  Clear();
}

void ParticleEmitter::Play() {
  for (const Ref<ParticleEmitter>& emitter : Owner().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const Ref<ParticleEmitter>& emitter : Owner().GetAllInChildren<ParticleEmitter>()) {
    emitter->_streaming = false;
  }
}

// The burst waits for the late frame, by when whoever made the object has put it in its place.
void ParticleEmitter::Begin() {
  _streaming = true;
  _streamSeconds = 0;
  // The burst is owed like streamed particles, so the next Stream throws it. Assigning also drops
  // whatever was still owed from an earlier start.
  _owed = float(_burst);
}

void ParticleEmitter::Emit(int count) { EmitAt(Owner().Position(), count); }

void ParticleEmitter::EmitAt(const Vec3& position, int count) {
  if (!IsActiveAndEnabled()) return;
  // Move does not run while there are no particles, so the last position may be old. Without this,
  // carried particles would jump by the whole way the emitter went meanwhile.
  if (_particles.empty()) _lastPosition = Owner().Position();
  _hasEmitted = true;
  const float unit = std::abs(Owner().WorldScale().x);
  const Quat rotation = Owner().Rotation();
  // What exceeds the cap is dropped, not put off: with 495 alive, Emit(20) adds 5.
  for (int i = 0; i < count && ParticleCount() < kMaxParticles; ++i) {
    // Next stays below 1, so the index stays below the number of colors. Without colors it is 0
    // and goes unused.
    const size_t color = size_t(_noise.Next() * float(_colors.size()));
    _particles.push_back({.position = position + rotation * RandomOffset() * unit,
                          .velocity = rotation * RandomDirection() * unit,
                          .age = 0,
                          .lifeSeconds = std::max(_noise.Within(_life), 0.01f),
                          .unit = unit,
                          .size = _noise.Within(_size) * unit,
                          .degrees = _spin == Vec2(0) ? 0 : _noise.Next() * 360,
                          .spin = _noise.Within(_spin),
                          .color = _colors.empty() ? kWhite : _colors.at(color)});
    _particles.back().velocity *= _noise.Within(_speed);
  }
}

Vec3 ParticleEmitter::RandomDirection() {
  if (_inCanvas) return AngleAxis(_noise.Within({-_spread, _spread}), kForward) * Normalized(_direction);
  // Equal steps in height cover equal areas of a sphere, so an even draw of the height spreads
  // directions evenly over the cone. A spread of 180 gives -1..1, the whole sphere.
  const float rise = _noise.Within({std::cos(_spread * kDegreesToRadians), 1});
  const float around = _noise.Next() * 2 * kPi;
  const float out = std::sqrt(std::max(0.0f, 1 - rise * rise));
  return FromToRotation(kUp, _direction) * Vec3(out * std::cos(around), rise, out * std::sin(around));
}

Vec3 ParticleEmitter::RandomOffset() {
  // Points outside the unit ball are drawn again, which leaves an even spread inside it; the area
  // then stretches the ball along each axis.
  while (true) {
    const Vec3 point = Vec3{_noise.Next(), _noise.Next(), _noise.Next()} * 2.0f - 1.0f;
    if (glm::dot(point, point) <= 1) return point * _area;
  }
}

void ParticleEmitter::LateFrame() {
  const float seconds = _realTime || _inCanvas ? GameTime::RealDelta() : GameTime::Delta();
  // Moving comes before streaming, so that particles thrown in this frame are first seen at age 0,
  // where they were born.
  if (!_particles.empty()) Move(seconds);
  if (_streaming) Stream(seconds);
  // Without `_hasEmitted`, an emitter that waits for its first Play would destroy itself at once.
  if (_destroyWhenDone && _hasEmitted && !IsPlaying()) Owner().Destroy();
}

void ParticleEmitter::Stream(float seconds) {
  // At a rate of 30 and a frame of 0.05 seconds, 1.5 are owed: one is thrown and 0.5 waits for the
  // next frame.
  _owed = std::min(_owed + _rate * seconds, float(kMaxParticles));
  const int count = FloorToInt(_owed);
  _owed -= float(count);
  if (count > 0) Emit(count);
  _streamSeconds += seconds;
  // Without a rate this ends the stream after the one call that throws the burst. A duration of 0
  // streams until Stop.
  _streaming = _rate > 0 && (_duration <= 0 || _streamSeconds < _duration);
}

void ParticleEmitter::Move(float seconds) {
  const Vec3 position = Owner().Position();
  const Vec3 carriedBy = _carried ? position - _lastPosition : Vec3(0);
  _lastPosition = position;
  // Exponential slowing multiplies up to the same factor however the time is cut into frames.
  const float slowing = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds / particle.lifeSeconds;
    particle.velocity = particle.velocity * slowing - kUp * (_gravity * particle.unit * seconds);
    particle.position += particle.velocity * seconds + carriedBy;
    particle.degrees += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

ParticleEmitter::Look ParticleEmitter::LookOf(int index) const {
  const Particle& particle = _particles.at(size_t(index));
  // Squaring makes the pull start gently: at age 0.625 homing is 0.5 and the particle is a quarter
  // of the way over. At age 1 it is on the target.
  const float homing = InverseLerp(kHomingStartAge, 1, particle.age);
  const Color color = particle.color * Tint;
  return {
      .position = _target ? Lerp(particle.position, _target->Position(), homing * homing) : particle.position,
      .velocity = particle.velocity,
      .size = particle.size * OverLife(_sizeOverLife, particle.age),
      .radians = particle.degrees * kDegreesToRadians,
      .color = color.WithAlpha(color.a * OverLife(_alphaOverLife, particle.age))};
}

AtlasRegion ParticleEmitter::Picture(float pixelsPerUnit) const {
  if (!_sprite) return EffectBatch::SoftDisc();
  // The upper size decides, so that one picture serves all particles. The default 0.3 at 80 pixels
  // a unit gives 24, raised to 32.
  return _sprite->Picture(Vec2(Clamp(_size.y * pixelsPerUnit, 32.0f, 256.0f)));
}

void ParticleEmitter::Collect(ViewList& list) {
  if (_inCanvas || _particles.empty()) return;
  const AtlasRegion picture = Picture(kWorldPixelsPerUnit);
  const View& view = list.view;
  for (int i = 0; i < ParticleCount(); ++i) {
    const Look look = LookOf(i);
    if (!view.Sees({look.position - look.size, look.position + look.size})) continue;
    const Vec3 normal = _facing == Facing::up ? -kUp : view.forward;
    Vec3 up = glm::cross(normal, view.right) * std::cos(look.radians) + view.right * std::sin(look.radians);
    float length = look.size;
    if (_facing == Facing::motion) {
      // Only motion across the quad's plane can show as a streak, so the part along the normal is
      // taken out.
      const Vec3 motion = look.velocity - normal * glm::dot(look.velocity, normal);
      // The small share of the old `up` leaves a direction to normalize when the particle stands
      // still.
      up = Normalized(motion + up * 0.01f);
      length += glm::length(motion) * kStreakSeconds;
    }
    list.effects.Add(look.position, glm::cross(up, normal) * (look.size / 2), up * (length / 2), picture,
                     look.color, _additive);
  }
}

}  // namespace Pelorix
