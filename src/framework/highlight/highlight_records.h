#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace Pelorix {

class Camera;
class Canvas;
class Scroller;
class ScrollView;

// Everything that highlights have done to the objects they lifted, so that all of it can be undone.
class HighlightRecords {
 public:
  // Draws the object above the overlay, through a canvas of its own.
  void Lift(SceneObject& object, const Canvas& overlay, const Ref<Camera>& camera);
  void MakeTouchable(SceneObject& object);
  // Keeps whatever scrolls the object from being dragged, which would carry it out of sight.
  void HoldStill(SceneObject& object);
  void ListenForClick(SceneObject& object, std::function<void()> onClick);
  void Pulse(SceneObject& object);

  void PointAt(const Ref<Camera>& camera) const;
  // Whether the object is, or is inside, something that was made touchable.
  bool IsTouchable(const SceneObject& object) const;
  // Skips what has been destroyed since.
  void Undo();

 private:
  struct LiftedCanvas {
    Ref<Canvas> canvas;
    Ref<Camera> originalCam;
    bool originalOverride = false;
    int originalLayerID = 0;
    int originalSortingOrder = 0;
  };

  // The object's own, or else one that is added until Undo.
  template <class T>
  Ref<T> Borrow(SceneObject& object);

  std::vector<LiftedCanvas> _highlightedCanvases;
  std::vector<Ref<Component>> _addedComponents;
  std::vector<Subscription> _clickListeners;
  std::vector<Ref<SceneObject>> _touchables;
  std::vector<Ref<ScrollView>> _heldViews;
  std::vector<Ref<Scroller>> _heldScrollers;
};

}  // namespace Pelorix
