#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"

namespace Pelorix {

// Keeps its object on the navigation mesh, and walks it to a destination around other agents. A script may
// write the object's position, and may turn it while it stands.
class NavAgent : public Component, public ColliderCarrier {
 public:
  static void Describe(Type<NavAgent>& type);

  // Finds the path at once. Where the destination cannot be reached, the path ends as near to it as it can.
  // False when the agent is disabled or there is no mesh.
  bool SetDestination(const Vec3& destination);
  const Vec3& Destination() const { return _destination; }
  void ClearPath() { _corners.clear(); }
  bool HasPath() const { return !_corners.empty(); }
  bool IsPathPartial() const { return _pathIsPartial; }
  // Along the path; 0 without one.
  float RemainingDistance() const;
  bool IsOnMesh() const;

  // Steps by `offset`, sliding along the edges in the way and past other agents, short of the room that the
  // two leave each other (their radii together): one that a script walks, the player, never walks into
  // another. Does nothing while disabled.
  void Move(const Vec3& offset);
  // Jumps to the walkable point nearest `position`, whatever the mask, and drops the path. Works while
  // disabled or inactive too. It lands just outside the room of one to whom others give way; where such a one
  // lands, those in its room are set just outside it.
  void Warp(const Vec3& position);

  // Content lists the numbers as `areas`. An agent that stands in another area may still walk out of it.
  NavAreaMask areaMask = kAllNavAreas;
  float speed = 3.5f;
  float acceleration = 16;
  float angularSpeed = 360;  // Degrees a second.
  float stoppingDistance = 0;
  float radius = 0.5f;  // The room that other agents leave it.
  // Those who walk paths brush past each other rather than jam, but not past one with this, such as the
  // player: they go round its room, step out of it, and are never put in it.
  bool othersGiveWay = false;
  float baseOffset = 0;    // The object's height above the ground.
  bool isStopped = false;  // Halts it, and keeps the path.
  bool steersRotation = true;
  Vec3 velocity{0};  // Of its walk along a path; Move does not show here.

 private:
  friend struct NavAgentSystem;

  void Enabling() override;
  void Disabling() override;
  void SetAreas(const std::vector<int>& areas);

  // Finds its place on the mesh again if the object was moved by others. Null when there is no mesh.
  NavMesh* Attach();
  // Whose room a step keeps out of: everybody's, or only that of those to whom others give way.
  enum class Keeping { ClearOfAll, ClearOfThoseGivenWay };
  static const std::vector<Ref<NavAgent>>& Others(Keeping keeping);
  bool MustKeepClearOf(const Ref<NavAgent>& other, Keeping keeping) const;
  Vec3 ClearOfOthers(Vec3 offset, Keeping keeping) const;
  bool CloserInsideTheRoomOfOthers(const Vec3& from, const Vec3& to, Keeping keeping) const;
  // Steps by `offset` along the mesh, short of the room of those that `keeping` names.
  void Step(const Vec3& offset, Keeping keeping);
  // Null when `position` lies in the room of nobody to whom it gives way.
  const NavAgent* GivenWayWhoseRoomHolds(const Vec3& position) const;
  void LandClearOfThoseGivenWay(NavMesh& mesh);
  void StepOutOfTheWay(float seconds);
  void StandAt(const NavPoint& point);
  NavAreaMask UsableAreas(const NavMesh& mesh) const;
  void Plan(NavMesh& mesh);
  void Walk(float seconds);
  void KeepPathClear(NavMesh& mesh, float seconds);
  bool HasArrived() const;
  Vec3 WantedVelocity(NavMesh& mesh) const;
  Vec3 AroundOthers(NavMesh& mesh, const Vec3& heading) const;

  NavPoint _point;
  int _meshId = 0;    // Of the mesh that `_point` is on.
  Vec3 _placedAt{0};  // Where this last put the object.
  Vec3 _destination{0};
  std::vector<Vec3> _corners;
  bool _pathIsPartial = false;
  float _secondsToPathCheck = 0;
};

}  // namespace Pelorix
