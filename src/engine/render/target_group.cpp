/*
 * Turns a weighted list of objects into the spheres a camera should frame. Spheres finds the
 * weighted mean position first, then places each sphere between that mean and its member.
 */
#include "engine/render/target_group.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(TargetGroup);

void TargetGroup::Member::Describe(Type<Member>& type) {
  type.Field("target", &Member::target).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(Type<TargetGroup>& type) { type.Field("members", &TargetGroup::Members); }

void TargetGroup::AddMember(const Ref<SceneObject>& target, float weight, float radius) {
  // The first place is kept even when it is empty, since others may put a new target there.
  if (!Members.empty()) {
    const auto isGone = [](const Member& member) { return !member.target; };
    // Skipping the first place needs a list that is not empty, hence the test above.
    Members.erase(std::remove_if(Members.begin() + 1, Members.end(), isGone), Members.end());
  }
  Members.push_back({target, weight, radius});
}

void TargetGroup::RemoveMember(const Ref<SceneObject>& target) {
  // Takes out the first match alone, so a target added twice stays in once. An unknown target
  // changes nothing.
  const auto member = std::ranges::find(Members, target, &Member::target);
  if (member != Members.end()) Members.erase(member);
}

std::vector<Vec4> TargetGroup::Spheres() const {
  // Members without a target or a positive weight are left out of both loops. So both divisors
  // below are above zero whenever they are used, and a group with nobody to count gives no
  // spheres.
  const auto counts = [](const Member& member) { return member.target && member.weight > 0; };
  Vec3 weightedSum(0);
  float totalWeight = 0;
  float heaviest = 0;
  for (const Member& member : Members) {
    if (!counts(member)) continue;
    weightedSum += member.target->Position() * member.weight;
    totalWeight += member.weight;
    heaviest = std::max(heaviest, member.weight);
  }
  std::vector<Vec4> spheres;
  for (const Member& member : Members) {
    if (!counts(member)) continue;
    // With weights 1 and 3 at x = 0 and x = 8 the mean is 6. The heavier stays at 8 with its full
    // radius; the lighter goes a third of the way from 6 to 0, to x = 4, with a third of its
    // radius.
    spheres.push_back(Lerp(Vec4(weightedSum / totalWeight, 0), Vec4(member.target->Position(), member.radius),
                           member.weight / heaviest));
  }
  return spheres;
}

}  // namespace Pelorix
