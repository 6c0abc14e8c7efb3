#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

// The things that a FollowCamera keeps in view. Members that have been destroyed are passed over.
class TargetGroup : public Component {
 public:
  struct Member {
    static void Describe(Type<Member>& type);

    Ref<SceneObject> target;
    float weight = 1;  // One lighter than the heaviest is framed only part of the way out to where it is.
    float radius = 2;  // The room left round it.
  };

  static void Describe(Type<TargetGroup>& type);

  void AddMember(const Ref<SceneObject>& target, float weight, float radius);
  void RemoveMember(const Ref<SceneObject>& target);

  // What has to be in view, each as a centre and, in w, a radius.
  std::vector<Vec4> Spheres() const;

  std::vector<Member> Members;
};

}  // namespace Pelorix
