/*
 * Keeps a physics body and its scene object in step, and describes the volumes that bodies are
 * made from. Each kind of collider supplies a Shape for a given scale. Changes to that shape drop
 * the body, and UpdateBody makes a new one when it next runs. UpdateBody carries the object's
 * movement to the body and FollowBody the reverse, and both record the transform version they
 * leave behind.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics_backend.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/triangle_source.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {

REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(MeshCollider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::_isTrigger).Field("center", &Collider::_center);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  _isTrigger = isTrigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vec3& center) {
  _center = center;
  ShapeChanged();
}

// Only discards, so several changes in a row cost a single rebuild.
void Collider::ShapeChanged() { _body.reset(); }

void Collider::Ignore(Collider& other) {
  // Clears out entries that have become null, which would otherwise pile up.
  std::erase(_ignored, nullptr);
  _ignored.emplace_back(other);
}

bool Collider::Ignores(const Collider& other) const {
  const auto lists = [](const Collider& a, const Collider& b) {
    return std::ranges::find(a._ignored, &b, &Ref<Collider>::Get) != a._ignored.end();
  };
  // Ignore records the pair on one side only, so both lists are searched.
  return lists(*this, other) || lists(other, *this) || IsOwnBody(other) || other.IsOwnBody(*this);
}

bool Collider::IsOwnBody(const Collider& other) const {
  // With a carrier, everything inside its object belongs to the same body. Without one, only a
  // trigger overlooks the colliders inside its own object.
  if (_carrier) return other.Owner().IsInside(*_carrier);
  return _isTrigger && other.Owner().IsInside(Owner());
}

Bounds Collider::WorldBounds() const {
  const Vec3 center = WorldPose().position;
  // Starting from the centre gives a shape without points a box of no size instead of an inverted
  // one. It also means that the box contains the centre even if a mesh lies to one side of it.
  Bounds bounds{center, center};
  for (const Vec3& point : WorldHullPoints())
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

std::vector<Vec3> Collider::WorldHullPoints() const {
  // The scale is already in the shape, so ToWorld adds only rotation and position.
  return ToWorld(Shape(Owner().WorldScale()).HullPoints());
}

std::vector<Vec3> Collider::WorldTriangles() const {
  return ToWorld(Shape(Owner().WorldScale()).SurfaceTriangles());
}

BodyPose Collider::WorldPose() const { return {Owner().ToWorld(_center), Owner().Rotation()}; }

std::vector<Vec3> Collider::ToWorld(std::vector<Vec3> points) const {
  const BodyPose pose = WorldPose();
  for (Vec3& point : points) point = pose.position + pose.rotation * point;
  return points;
}

void Collider::Enabling() { PhysicsWorld::Add(*this); }

void Collider::Disabling() {
  PhysicsWorld::Remove(*this);
  _body.reset();
}

void Collider::UpdateBody() {
  constexpr float kScaleTolerance = 1e-3f;
  const uint32_t version = Owner().TransformVersion();
  // The same version means that the object has not moved since the last update in either
  // direction.
  if (_body && version == _bodyVersion) return;
  _bodyVersion = version;
  const Vec3 scale = Owner().WorldScale();
  // Compared with the scale the body was built at, which moving it does not change, so small steps
  // add up. From 1, a scale of 1.0004 on one axis only moves the body, and 1.0012 then rebuilds
  // it.
  if (_body && glm::distance(scale, _bodyScale) < kScaleTolerance) {
    _body->Place(WorldPose());
    return;
  }
  _bodyScale = scale;
  _body = std::make_unique<PhysicsBody>(*this, Shape(scale), WorldPose(), _isTrigger);
  // Looked up only when a body is made. A change of parent drops the body, so the carrier is found
  // afresh.
  const Ref<Component> carrier = Owner().GetInParents<ColliderCarrier>().As<Component>();
  _carrier = carrier ? &carrier->Owner() : nullptr;
}

// Needs an existing body.
void Collider::FollowBody() {
  const BodyPose pose = _body->Pose();
  Owner().SetRotation(pose.rotation);
  // The body sits at the collider's centre, so the object lies back from it by the scaled and
  // rotated offset. With a centre of (0,1,0), a scale of 2 and no rotation, a body at height 5
  // puts the object at 3.
  Owner().SetPosition(pose.position - pose.rotation * (_center * _bodyScale));
  // Without this, UpdateBody would take the move for one made by the scene and place the body
  // again.
  _bodyVersion = Owner().TransformVersion();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(const Vec3& size) {
  _size = size;
  ShapeChanged();
}

CollisionShape BoxCollider::Shape(const Vec3& scale) const {
  // A mirrored object has a negative scale, but half sizes must not be negative: size 1 at scale
  // -2 gives 1.
  return {.kind = CollisionShape::Kind::Box, .halfSize = glm::abs(_size * scale) / 2.0f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

CollisionShape SphereCollider::Shape(const Vec3& scale) const {
  const Vec3 radii = glm::abs(_radius * scale);
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,3,2) gives
  // 1.5.
  return {.kind = CollisionShape::Kind::Sphere, .halfSize = Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>().Field("radius", &CapsuleCollider::_radius).Field("height", &CapsuleCollider::_height);
}

CollisionShape CapsuleCollider::Shape(const Vec3& scale) const {
  const Vec3 half = glm::abs(Vec3(_radius, _height / 2, _radius) * scale);
  const float radius = std::max(half.x, half.z);
  // Half the height is never less than the radius, since the caps need that much. Radius 0.5 and
  // height 2, flattened to 0.2 along y, end as a sphere of radius 0.5.
  return {.kind = CollisionShape::Kind::Capsule, .halfSize = {radius, std::max(half.y, radius), radius}};
}

void MeshCollider::Check(ContentCheck& check) const {
  if (!Owner().Get<TriangleSource>()) check.Problem("no component of this object offers triangles");
}

CollisionShape MeshCollider::Shape(const Vec3& scale) const {
  CollisionShape shape{.kind = CollisionShape::Kind::Mesh};
  // Without a source the mesh simply has no triangles; Check is what reports it.
  if (const Ref<TriangleSource> source = Owner().Get<TriangleSource>())
    shape.triangles = source->CollisionTriangles();
  for (Vec3& corner : shape.triangles) corner *= scale;
  return shape;
}

}  // namespace Pelorix
