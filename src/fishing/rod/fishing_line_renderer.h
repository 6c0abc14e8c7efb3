#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class LineRenderer;
class LureBase;

// Draws the line from a rod's tip to its lure, with the LineRenderer beside it.
class FishingLineRenderer : public Component {
 public:
  static void Describe(Type<FishingLineRenderer>& type);

  // Until BreakLine, or until the lure is gone.
  void StartTracking(const Ref<SceneObject>& newLure);
  void BreakLine();

  const Ref<SceneObject>& GetThrowPoint() const { return _throwPoint; }
  void SetThrowPoint(const Ref<SceneObject>& tip) { _throwPoint = tip; }

 private:
  void Wake() override;
  void Enabling() override;
  // Late, so that the line ends where the animated tip is drawn.
  void LateFrame() override { TrackLure(); }
  void TrackLure();

  bool _aiRod = false;
  Ref<LineRenderer> _lineRenderer;
  Ref<SceneObject> _throwPoint;
  Ref<LureBase> _currentLure;
};

}  // namespace Pelorix
