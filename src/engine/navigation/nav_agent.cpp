#include "engine/navigation/nav_agent.h"

#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

constexpr float kArrivalDistance = 0.05f;
constexpr float kCornerDistance = 1.2f;  // From this near a corner, it looks for the way to the next.
constexpr float kPathCheckSeconds = 0.25f;
constexpr float kAvoidanceDistance = 2;
constexpr float kStandingSpeed = 0.05f;

std::vector<Ref<NavAgent>> agents;
// Those to whom others give way, also for the frames in which they are disabled while they are in the world.
std::vector<Ref<NavAgent>> givenWay;

Vec3 Level(const Vec3& vector) { return {vector.x, 0, vector.z}; }
float LevelDistance(const Vec3& a, const Vec3& b) { return glm::length(Level(a - b)); }

}  // namespace

struct NavAgentSystem {
  static void Run() {
    for (const Ref<NavAgent>& agent : agents) agent->Walk(GameTime::Delta());
  }
};

const FrameSystem kWalkAgents(FramePhase::Navigation, &NavAgentSystem::Run);

REGISTER_TYPE(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("areaMask", &NavAgent::areaMask)
      .Setter("areas", &NavAgent::SetAreas)
      .Field("speed", &NavAgent::speed)
      .Field("acceleration", &NavAgent::acceleration)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("radius", &NavAgent::radius)
      .Field("othersGiveWay", &NavAgent::othersGiveWay)
      .Field("baseOffset", &NavAgent::baseOffset)
      .Field("steersRotation", &NavAgent::steersRotation);
}

void NavAgent::SetAreas(const std::vector<int>& areas) {
  areaMask = 0;
  for (const int area : areas) areaMask |= NavAreaBit(area);
}

void NavAgent::Enabling() {
  agents.emplace_back(this);
  std::erase(givenWay, Ref<NavAgent>());
  if (othersGiveWay && std::ranges::find(givenWay, Ref<NavAgent>(this)) == givenWay.end())
    givenWay.emplace_back(this);
}

void NavAgent::Disabling() {
  std::erase(agents, Ref<NavAgent>(this));
  ClearPath();
  velocity = Vec3(0);
}

bool NavAgent::SetDestination(const Vec3& destination) {
  NavMesh* mesh = IsActiveAndEnabled() ? Attach() : nullptr;
  if (!mesh) return false;
  _destination = destination;
  Plan(*mesh);
  return true;
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = _point.position;
  for (const Vec3& corner : _corners) distance += LevelDistance(std::exchange(from, corner), corner);
  return distance;
}

bool NavAgent::IsOnMesh() const {
  constexpr float kReach = 1;
  return IsActiveAndEnabled() &&
         Navigation::Sample(Owner().Position() - kUp * baseOffset, kReach).has_value();
}

void NavAgent::Move(const Vec3& offset) { Step(offset, Keeping::ClearOfAll); }

const std::vector<Ref<NavAgent>>& NavAgent::Others(Keeping keeping) {
  return keeping == Keeping::ClearOfAll ? agents : givenWay;
}

bool NavAgent::MustKeepClearOf(const Ref<NavAgent>& other, Keeping keeping) const {
  if (!other || other.Get() == this || other->_meshId != _meshId) return false;
  return keeping == Keeping::ClearOfAll || (!othersGiveWay && other->Owner().IsActiveInHierarchy());
}

// Takes out whatever part of the step would bring it into the room between it and another, so that it slides
// past them. One that stands in that room already may still step out of it, or along it.
Vec3 NavAgent::ClearOfOthers(Vec3 offset, Keeping keeping) const {
  for (const Ref<NavAgent>& other : Others(keeping)) {
    if (!MustKeepClearOf(other, keeping)) continue;
    const Vec3 apart = Level(_point.position - other->_point.position);
    const float room = radius + other->radius;
    const float distance = glm::length(apart);
    if (!(distance > 0) || glm::length(apart + offset) >= room) continue;
    const Vec3 away = apart / distance;
    offset -= away * std::min(glm::dot(offset, away), 0.0f);
  }
  return offset;
}

// An edge that the step slides along may turn what was left of it towards somebody.
bool NavAgent::CloserInsideTheRoomOfOthers(const Vec3& from, const Vec3& to, Keeping keeping) const {
  return std::ranges::any_of(Others(keeping), [&](const Ref<NavAgent>& other) {
    if (!MustKeepClearOf(other, keeping)) return false;
    const float after = LevelDistance(to, other->_point.position);
    return after < radius + other->radius && after < LevelDistance(from, other->_point.position);
  });
}

void NavAgent::Step(const Vec3& offset, Keeping keeping) {
  constexpr float kLongestSlide = 1;
  NavMesh* mesh = IsActiveAndEnabled() ? Attach() : nullptr;
  const Vec3 clear = ClearOfOthers(Level(offset), keeping);
  const float length = glm::length(clear);
  if (!mesh || !(length > 0) || !std::isfinite(length)) return;
  // One slide only looks at the polygons close by.
  const int slides = CeilToInt(length / kLongestSlide);
  const NavAreaMask areas = UsableAreas(*mesh);
  NavPoint point = _point;
  for (int i = 0; i < slides; ++i) {
    point = mesh->Slide(point, point.position + clear / static_cast<float>(slides), areas);
  }
  if (CloserInsideTheRoomOfOthers(_point.position, point.position, keeping)) return;
  StandAt(point);
}

void NavAgent::Warp(const Vec3& position) {
  ClearPath();
  velocity = Vec3(0);
  Owner().SetPosition(position);
  _meshId = 0;
  NavMesh* mesh = Attach();
  if (!mesh) return;
  if (!othersGiveWay) return LandClearOfThoseGivenWay(*mesh);
  for (const Ref<NavAgent>& other : agents) {
    if (other.Get() != this && other->Attach() == mesh) other->LandClearOfThoseGivenWay(*mesh);
  }
}

const NavAgent* NavAgent::GivenWayWhoseRoomHolds(const Vec3& position) const {
  for (const Ref<NavAgent>& other : givenWay) {
    if (!MustKeepClearOf(other, Keeping::ClearOfThoseGivenWay)) continue;
    if (LevelDistance(position, other->_point.position) < radius + other->radius) return other.Get();
  }
  return nullptr;
}

// Just outside their room, as near the place where it stands as the ground allows. Where there is no such
// ground, it steps out as it walks.
void NavAgent::LandClearOfThoseGivenWay(NavMesh& mesh) {
  constexpr int kTries = 16;
  const NavAgent* other = GivenWayWhoseRoomHolds(_point.position);
  if (!other) return;
  const Vec3 apart = Level(_point.position - other->_point.position);
  const Vec3 away = glm::length(apart) > 0 ? Normalized(apart) : kRight;
  const float room = radius + other->radius + kArrivalDistance;
  for (int i = 0; i < kTries; ++i) {
    // Straight away from them first, then a little further round each way in turn.
    const float degrees = 360.0f / kTries * static_cast<float>((i + 1) / 2) * (i % 2 == 0 ? 1.0f : -1.0f);
    const Vec3 wanted = other->_point.position + AngleAxis(degrees, kUp) * away * room;
    const NavPoint point = mesh.Slide(_point, wanted, UsableAreas(mesh));
    if (LevelDistance(point.position, wanted) < kArrivalDistance && !GivenWayWhoseRoomHolds(point.position))
      return StandAt(point);
  }
}

// One who could not land clear of them, or stood where they were put while this was disabled, makes way.
void NavAgent::StepOutOfTheWay(float seconds) {
  const NavAgent* other = GivenWayWhoseRoomHolds(_point.position);
  if (!other) return;
  const Vec3 apart = Level(_point.position - other->_point.position);
  const float distance = glm::length(apart);
  const Vec3 away = distance > 0 ? apart / distance : kRight;
  Step(away * std::min(speed * seconds, radius + other->radius - distance), Keeping::ClearOfThoseGivenWay);
}

NavMesh* NavAgent::Attach() {
  NavMesh* mesh = Navigation::Mesh();
  if (!mesh || (mesh->Id() == _meshId && Owner().Position() == _placedAt)) return mesh;
  const std::optional<NavPoint> point = mesh->Locate(Owner().Position() - kUp * baseOffset, areaMask);
  if (!point) return nullptr;
  _meshId = mesh->Id();
  StandAt(*point);
  return mesh;
}

void NavAgent::StandAt(const NavPoint& point) {
  _point = point;
  Owner().SetPosition(NavSurface::Current()->Footing(point.position) + kUp * baseOffset);
  _placedAt = Owner().Position();
}

NavAreaMask NavAgent::UsableAreas(const NavMesh& mesh) const {
  return areaMask | NavAreaBit(mesh.AreaAt(_point));
}

void NavAgent::Plan(NavMesh& mesh) {
  NavPath path = mesh.FindPath(_point, _destination, UsableAreas(mesh));
  _corners = std::move(path.corners);
  _pathIsPartial = path.partial;
  _secondsToPathCheck = kPathCheckSeconds;
}

void NavAgent::Walk(float seconds) {
  NavMesh* mesh = Attach();
  if (!mesh || seconds <= 0) return;
  StepOutOfTheWay(seconds);
  if (HasPath()) KeepPathClear(*mesh, seconds);
  if (HasPath() && HasArrived()) ClearPath();

  const bool walking = HasPath() && !isStopped;
  velocity = MoveTowards(velocity, walking ? WantedVelocity(*mesh) : Vec3(0), acceleration * seconds);
  if (velocity == Vec3(0)) return;
  const Vec3 before = _point.position;
  // A long frame must not carry it past the corner that it is making for.
  Step(ClampLength(velocity * seconds, walking ? LevelDistance(before, _corners.front()) : kInfinity),
       Keeping::ClearOfThoseGivenWay);
  if (!walking) velocity = ClampLength(velocity, LevelDistance(before, _point.position) / seconds);
  if (walking && steersRotation && glm::length(velocity) > kStandingSpeed) {
    Owner().SetRotation(
        RotateTowards(Owner().Rotation(), LookRotation(Level(velocity)), angularSpeed * seconds));
  }
}

// Drops the corners that it has got round, and plans again when it has been steered out of sight of the next.
void NavAgent::KeepPathClear(NavMesh& mesh, float seconds) {
  const NavAreaMask areas = UsableAreas(mesh);
  while (_corners.size() > 1) {
    const float distance = LevelDistance(_point.position, _corners[0]);
    const bool passed = distance < kArrivalDistance ||
                        (distance < kCornerDistance && mesh.CanWalkStraight(_point, _corners[1], areas));
    if (!passed) break;
    _corners.erase(_corners.begin());
  }
  _secondsToPathCheck -= seconds;
  if (_secondsToPathCheck > 0) return;
  _secondsToPathCheck = kPathCheckSeconds;
  if (!mesh.CanWalkStraight(_point, _corners.front(), areas)) Plan(mesh);
}

bool NavAgent::HasArrived() const {
  const float remaining = RemainingDistance();
  if (remaining <= std::max(stoppingDistance, kArrivalDistance)) return true;
  // Beside somebody who already stands there is as near as it gets.
  return remaining < kAvoidanceDistance &&
         std::ranges::any_of(
             agents,
             [&](const Ref<NavAgent>& other) {
               const float room = radius + other->radius;
               return other.Get() != this && !other->HasPath() && remaining < room + kArrivalDistance &&
                      LevelDistance(other->_point.position, _corners.back()) < room;
             });
}

Vec3 NavAgent::WantedVelocity(NavMesh& mesh) const {
  // Brakes at half its strength, which leaves some for steering.
  const float brakingSpeed = std::sqrt(acceleration * std::max(RemainingDistance() - stoppingDistance, 0.0f));
  return AroundOthers(mesh, Normalized(Level(_corners.front() - _point.position))) *
         std::min(speed, brakingSpeed);
}

// Only ever bends the heading sideways. Where there is no room to pass, agents brush through each other
// rather than jam.
Vec3 NavAgent::AroundOthers(NavMesh& mesh, const Vec3& heading) const {
  constexpr float kStrongestSwerve = 1.6f;
  const Vec3 right = glm::cross(kUp, heading);
  const float lookAhead = std::min(kAvoidanceDistance + radius, RemainingDistance());
  float swerve = 0;
  for (const Ref<NavAgent>& other : agents) {
    const Vec3 offset = other->_point.position - _point.position;
    const float ahead = glm::dot(offset, heading), aside = glm::dot(offset, right);
    const float room = radius + other->radius;
    if (other.Get() == this || ahead < -room / 2 || ahead > lookAhead || std::abs(aside) > room) continue;
    // Dead ahead, both keep right; but one who gives way goes round on a side where there is ground.
    float side = aside > kArrivalDistance ? -1.0f : 1.0f;
    const Vec3 passing = other->_point.position + right * side * (room + kArrivalDistance);
    if (MustKeepClearOf(other, Keeping::ClearOfThoseGivenWay) &&
        !mesh.CanWalkStraight(other->_point, passing, UsableAreas(mesh))) {
      side = -side;
    }
    const float inTheWay = std::sqrt(1 - std::abs(aside) / room);
    swerve +=
        side * kStrongestSwerve * inTheWay * (1 - std::max(ahead, 0.0f) / (kAvoidanceDistance + radius));
  }
  return Normalized(heading + right * Clamp(swerve, -kStrongestSwerve, kStrongestSwerve));
}

}  // namespace Pelorix
