/*
 * Keeps one Bullet world and translates between it and the engine's own types. Each PhysicsBody
 * owns a rigid body whose user pointer leads back to its collider, which is how contacts and query
 * results find their way out. The body's group decides what it meets: triggers pair with nothing
 * in the simulation and are sensed by asking Intruders. Queries read the boxes in the broadphase,
 * so bodies have to be placed before a query can see them in their new positions.
 */
#include "engine/physics/physics_backend.h"

#include <btBulletDynamicsCommon.h>

#include <cstdlib>

#include "engine/core/memory.h"
#include "engine/physics/collider.h"

namespace Pelorix {
namespace {

// Bullet takes whatever its allocator gives, a null too.
const bool kBulletAllocator = [] {
  // Bullet frees through the second function what it got from the first, so the two can only be
  // changed together.
  btAlignedAllocSetCustom([](size_t bytes) { return AllocateOrEnd(bytes); },
                          [](void* memory) { std::free(memory); });
  return true;
}();

constexpr float kTouchingDistance = 0.01f;
constexpr float kSmallestHalfSize = 0.001f;
constexpr float kFriction = 0.7f;
constexpr float kSpinDamping = 0.5f;

// Bullet pairs two bodies when each one's mask holds the other's group.
enum Group { kMoving = 1, kPlaced = 2, kTrigger = 4 };

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform ToBullet(const BodyPose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

// Null for the probe of OverlapSphere, which has no owner. The callers here pass objects that
// belong to a PhysicsBody.
Collider* OwnerOf(const btCollisionObject* object) {
  return static_cast<Collider*>(object->getUserPointer());
}

btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
  return static_cast<btCollisionObject*>(proxy->m_clientObject);
}

bool IsSolidOn(const btBroadphaseProxy* proxy, uint32_t layers) {
  return proxy->m_collisionFilterGroup != kTrigger && (OwnerOf(ObjectOf(proxy))->LayerBit() & layers) != 0;
}

// Lets colliders that ignore each other pass.
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  // A refused pair gets no narrow-phase test, and so no new contact points.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && !OwnerOf(a)->Ignores(*OwnerOf(b));
  }
  // A manifold may still hold points from before the two began to ignore each other; this keeps
  // them from the solver.
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsResponse(a, b) && !OwnerOf(a)->Ignores(*OwnerOf(b));
  }
};

// Bullet sets aside megabytes for thousands of contacts, and goes to the heap when it needs more.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kPooledContacts = 128;
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return pools;
}

struct Simulation {
  Simulation() {
    world.setGravity({0, 0, 0});  // Each rigid body applies its own.
    // Only active bodies get their boxes refreshed by a step. Placed bodies sleep, which is why
    // Place updates the box itself.
    world.setForceUpdateAllAabbs(false);
  }

  // The order of these members matters: the dispatcher takes the configuration, and the world
  // takes pointers to all four, so it comes last.
  btDefaultCollisionConfiguration configuration{SmallPools()};
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Never destroyed: at exit, colliders may go later than it would.
btDiscreteDynamicsWorld& World() {
  static Simulation& simulation = *new Simulation;
  return simulation.world;
}

// The solid objects whose boxes meet the box of `object`.
std::vector<btCollisionObject*> SolidsNear(const btCollisionObject& object, uint32_t layers) {
  struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (IsSolidOn(proxy, layers)) found.push_back(ObjectOf(proxy));
      return true;
    }
    uint32_t layers = 0;
    std::vector<btCollisionObject*> found;
  } collector;
  collector.layers = layers;
  // Worked out from shape and transform rather than read from a proxy, because the probe of
  // OverlapSphere is never added to the world and has none.
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  World().getBroadphase()->aabbTest(min, max, collector);
  return std::move(collector.found);
}

bool Overlap(btCollisionObject& a, btCollisionObject& b) {
  struct Detector : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet also reports points that are merely close. A gap of 0.005 is no overlap here,
      // though it is a touch in Step.
      touching |= point.getDistance() <= 0;
      return 0;
    }
    bool touching = false;
  } detector;
  World().contactPairTest(&a, &b, detector);
  return detector.touching;
}

// A mesh is only a skin, but a point under a hill is inside the hill.
bool IsUnderMesh(const btVector3& point, btCollisionObject& object) {
  if (!object.getCollisionShape()->isConcave()) return false;
  // Ending one unit over the mesh's box lets the ray cross a surface that lies exactly at the top:
  // a box up to 12 gives an end at 13.
  const btVector3 top(point.x(), object.getBroadphaseHandle()->m_aabbMax.y() + 1, point.z());
  btCollisionWorld::ClosestRayResultCallback result(point, top);
  const btQuaternion upright = btQuaternion::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(upright, point), btTransform(upright, top), &object,
                                  object.getCollisionShape(), object.getWorldTransform(), result);
  return result.hasHit();
}

// Keeps the nearest hit on each collider.
struct HitList {
  void Add(const btCollisionObject* object, float fraction, btVector3 normal, bool normalInWorld) {
    // A fraction of 0 means that the cast began in contact or inside.
    if (fraction <= 0) return;
    if (!normalInWorld) normal = object->getWorldTransform().getBasis() * normal;
    const Vec3 unitNormal = Normalized(FromBullet(normal));
    // The fraction places the sphere's centre, and the touched point is one radius from it against
    // the normal. A sphere of radius 1 cast from x = 0 to 10 at a wall at 5 stops at fraction 0.4:
    // centre 4, normal -1, point 4 + 1 = 5, distance 4. For a ray the radius is 0 and both points
    // are the same.
    const BodyHit hit{OwnerOf(object), LerpUnclamped(from, to, fraction) - unitNormal * radius, unitNormal,
                      fraction * glm::distance(from, to)};
    // A mesh can report several of its triangles, and they are merged into one hit here.
    const auto known = std::ranges::find(hits, hit.collider, &BodyHit::collider);
    if (known == hits.end()) {
      hits.push_back(hit);
    } else if (hit.distance < known->distance) {
      *known = hit;
    }
  }

  Vec3 from, to;
  float radius;
  uint32_t layers;
  std::vector<BodyHit> hits;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  explicit RayCollector(HitList& hits) : list(hits) {}
  // Replaces Bullet's own test of groups and masks, so the collector needs no group of its own.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return IsSolidOn(proxy, list.layers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorld) override {
    list.Add(hit.m_collisionObject, hit.m_hitFraction, hit.m_hitNormalLocal, normalInWorld);
    // The full length stays open. Returning the hit's own fraction would shorten the ray and lose
    // the colliders behind it.
    return 1;
  }
  HitList& list;
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  explicit SweepCollector(HitList& hits) : list(hits) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return IsSolidOn(proxy, list.layers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorld) override {
    list.Add(hit.m_hitCollisionObject, hit.m_hitFraction, hit.m_hitNormalLocal, normalInWorld);
    // As for rays, 1 keeps the sweep going past this hit.
    return 1;
  }
  HitList& list;
};

std::unique_ptr<btCollisionShape> MakeShape(const CollisionShape& shape, btTriangleMesh& mesh) {
  // Flat or empty sizes are raised to a thin solid, so no box, sphere or capsule has zero extent.
  const Vec3 half = glm::max(shape.halfSize, kSmallestHalfSize);
  switch (shape.kind) {
    case CollisionShape::Kind::Box:
      return std::make_unique<btBoxShape>(ToBullet(half));
    case CollisionShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(half.x);
    case CollisionShape::Kind::Capsule:
      // Bullet measures a capsule between the centres of its caps: radius 0.5 and half height 1
      // give 2 * (1 - 0.5) = 1, and the caps bring the whole to 2.
      return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    case CollisionShape::Kind::Mesh:
      break;
  }
  const std::vector<Vec3>& corners = shape.triangles;
  // A mesh without a whole triangle still gets a body, but one that nothing can hit.
  if (corners.size() < 3) return std::make_unique<btEmptyShape>();
  // Corners left over at the end are dropped: 7 corners make two triangles.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    mesh.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
  }
  // The shape keeps a pointer to `mesh` and does not copy it, so the mesh has to outlive it.
  return std::make_unique<btBvhTriangleMeshShape>(&mesh, true);
}

}  // namespace

// Members are built in order and destroyed in reverse: MakeShape fills `mesh`, the shape points
// into it, and the body points at the shape. The body starts with mass 0, which matches a fresh
// BodyMotion.
struct PhysicsBody::Parts {
  explicit Parts(const CollisionShape& form) : shape(MakeShape(form, mesh)), body(0, nullptr, shape.get()) {}

  btTriangleMesh mesh;
  std::unique_ptr<btCollisionShape> shape;
  btRigidBody body;
};

PhysicsBody::PhysicsBody(Collider& owner, const CollisionShape& shape, const BodyPose& pose, bool isTrigger)
    : _parts(std::make_unique<Parts>(shape)), _isTrigger(isTrigger) {
  btRigidBody& body = _parts->body;
  // Set before Join, because every query and pair test reads the owner once the body is in the
  // world.
  body.setUserPointer(&owner);
  body.setCenterOfMassTransform(ToBullet(pose));
  body.setFriction(kFriction);
  body.setDamping(0, kSpinDamping);
  // A step longer than half the body is swept, so that nothing thin is passed through.
  const float core =
      std::max(kSmallestHalfSize, std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z}));
  // Half sizes of 0.5, 1 and 0.5 give a core of 0.5: a step beyond 0.25 is swept with a sphere of
  // radius 0.45, which fits inside the body.
  body.setCcdMotionThreshold(core / 2);
  body.setCcdSweptSphereRadius(core * 0.9f);
  Join();
}

// Runs before `_parts` is freed, so the world never holds a pointer to a dead body.
PhysicsBody::~PhysicsBody() { World().removeRigidBody(&_parts->body); }

// Expects the body to be outside the world and `_motion` to be current, since the mass picks the
// group. Moving bodies meet moving and placed ones, while placed bodies do not meet each other.
void PhysicsBody::Join() {
  btRigidBody& body = _parts->body;
  if (_isTrigger) {
    World().addRigidBody(&body, kTrigger, 0);
  } else if (_motion.mass > 0) {
    body.forceActivationState(DISABLE_DEACTIVATION);
    World().addRigidBody(&body, kMoving, kMoving | kPlaced);
  } else {
    // Forced, because the plain setter would leave DISABLE_DEACTIVATION on a body that had mass
    // until now.
    body.forceActivationState(ISLAND_SLEEPING);
    World().addRigidBody(&body, kPlaced, kMoving);
  }
}

void PhysicsBody::Place(const BodyPose& pose) {
  _parts->body.setCenterOfMassTransform(ToBullet(pose));
  // Without this, queries before the next step would look for the body in its old place.
  World().updateSingleAabb(&_parts->body);
}

BodyPose PhysicsBody::Pose() const {
  const btTransform& transform = _parts->body.getWorldTransform();
  const btQuaternion q = transform.getRotation();
  // Quat takes w first, where Bullet's constructor takes it last.
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

void PhysicsBody::SetMotion(const BodyMotion& motion) {
  btRigidBody& body = _parts->body;
  // Compared before `_motion` is overwritten; Join then reads the new mass.
  const bool massChanged = motion.mass != _motion.mass;
  _motion = motion;
  if (massChanged) {
    // Group, mask and Bullet's own list of non-static bodies are settled on joining, so a new mass
    // means leaving and joining again.
    World().removeRigidBody(&body);
    btVector3 inertia(0, 0, 0);
    if (motion.mass > 0) _parts->shape->calculateLocalInertia(motion.mass, inertia);
    body.setMassProps(motion.mass, inertia);
    body.updateInertiaTensor();
    Join();
  }
  body.setLinearVelocity(ToBullet(motion.velocity));
  body.setAngularFactor(motion.freezeRotation ? 0.0f : 1.0f);
  // Otherwise the spin from the last step is kept, since BodyMotion carries none.
  if (motion.freezeRotation || massChanged) body.setAngularVelocity({0, 0, 0});
}

Vec3 PhysicsBody::Velocity() const { return FromBullet(_parts->body.getLinearVelocity()); }

std::vector<Collider*> PhysicsBody::Intruders() {
  std::vector<Collider*> intruders;
  const Collider& trigger = *OwnerOf(&_parts->body);
  // All layers are asked for, as Ignores settles which colliders count. The trigger never finds
  // itself, because SolidsNear leaves out the trigger group.
  for (btCollisionObject* other : SolidsNear(_parts->body, ~uint32_t{0})) {
    if (!other->getCollisionShape()->isConvex() || trigger.Ignores(*OwnerOf(other))) continue;
    if (Overlap(_parts->body, *other)) intruders.push_back(OwnerOf(other));
  }
  return intruders;
}

std::vector<BodyContact> PhysicsBackend::Step(float seconds) {
  std::vector<BodyContact> contacts;
  if (World().getNonStaticRigidBodies().size() == 0) return contacts;
  // With 0 substeps Bullet advances once by exactly `seconds`, with no time carried over to the
  // next call.
  World().stepSimulation(seconds, 0);
  btDispatcher& dispatcher = *World().getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A point 0.03 apart counts only if the solver pushed on it, as in a fast hit that has
      // already bounced off.
      if (point.getDistance() > kTouchingDistance && point.getAppliedImpulse() <= 0) continue;
      contacts.push_back({OwnerOf(manifold.getBody0()), OwnerOf(manifold.getBody1()),
                          FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
      // One point stands for the whole manifold.
      break;
    }
  }
  return contacts;
}

std::vector<BodyHit> PhysicsBackend::Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layers) {
  HitList list{from, to, radius, layers, {}};
  if (radius > 0) {
    const btSphereShape sphere(radius);
    SweepCollector collector(list);
    World().convexSweepTest(&sphere, ToBullet(BodyPose{from}), ToBullet(BodyPose{to}), collector);
  } else {
    RayCollector collector(list);
    World().rayTest(ToBullet(from), ToBullet(to), collector);
  }
  std::ranges::stable_sort(list.hits, {}, &BodyHit::distance);
  return std::move(list.hits);
}

std::vector<Collider*> PhysicsBackend::OverlapSphere(const Vec3& center, float radius, uint32_t layers) {
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(BodyPose{center}));
  std::vector<Collider*> found;
  for (btCollisionObject* other : SolidsNear(probe, layers)) {
    // The mesh test is needed because a sphere wholly under the surface touches no triangle.
    if (IsUnderMesh(ToBullet(center), *other) || Overlap(probe, *other)) found.push_back(OwnerOf(other));
  }
  return found;
}

}  // namespace Pelorix
