#include "framework/common/object_pool.h"

#include "engine/scene/template.h"

namespace Pelorix {

namespace {

constexpr int kLargePoolSize = 30;
constexpr int kSmallPoolGrowth = 2;

}  // namespace

void ObjectPool::InitializePool(const Ref<SceneObject>& seedObject, int initialSize,
                                const Ref<SceneObject>& parent) {
  if (!seedObject) return;
  _seedObject = seedObject;
  _parent = parent ? parent : SceneObject::Create("ObjectPool - " + seedObject->Name());
  _pool.clear();
  AddObjectsToPool(initialSize);
  _initialized = true;
}

void ObjectPool::InitializePool(const Template& seed, int initialSize, const Ref<SceneObject>& parent) {
  if (seed) InitializePool(seed.Root(), initialSize, parent);
}

void ObjectPool::AddObjectsToPool(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> copy = Instantiate(*_seedObject, _parent);
    copy->SetActive(false);
    _pool.push_back(copy);
  }
}

Ref<SceneObject> ObjectPool::AcquireObject() {
  const auto free =
      std::ranges::find_if(_pool, [](const auto& copy) { return copy && !copy->IsActiveInHierarchy(); });
  Ref<SceneObject> copy = free == _pool.end() ? nullptr : *free;
  if (!copy) {
    AddObjectsToPool(Count() < kLargePoolSize ? kSmallPoolGrowth : Count() / 10);
    copy = _pool.back();
  }
  copy->SetActive(true);
  return copy;
}

}  // namespace Pelorix
