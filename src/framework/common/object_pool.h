#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Pelorix {

class Template;

// Reusable copies of one object. A copy is free whenever it is not active in the scene, however that came
// about. The pool only grows, and its copies go with their parent.
class ObjectPool {
 public:
  // Does nothing without a seed. Without a parent it makes one in the active scene.
  void InitializePool(const Ref<SceneObject>& seedObject, int initialSize,
                      const Ref<SceneObject>& parent = {});
  void InitializePool(const Template& seed, int initialSize, const Ref<SceneObject>& parent = {});
  void AddObjectsToPool(int count);

  // The copy comes back active.
  Ref<SceneObject> AcquireObject();
  void ReturnObject(const Ref<SceneObject>& object) { object->SetActive(false); }

  bool Initialized() const { return _initialized; }
  // Free and in use.
  int Count() const { return static_cast<int>(_pool.size()); }

 private:
  Ref<SceneObject> _seedObject;
  Ref<SceneObject> _parent;
  std::vector<Ref<SceneObject>> _pool;
  bool _initialized = false;
};

}  // namespace Pelorix
