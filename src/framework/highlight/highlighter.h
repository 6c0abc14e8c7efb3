#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Camera;
class Canvas;

// Dims the screen and lifts one element above the dimming, so that only that can be touched, and holds still
// whatever scrolls it. Whatever holds such an element must be on a canvas with an order below 8. Where
// several highlighters are loaded, the newest is the Instance, and a highlight lives on as they come and go.
class Highlighter final : public Component {
 public:
  static void Describe(Type<Highlighter>& type);

  static Ref<Highlighter> Instance();
  static bool IsHighlighting();
  // Whether the object is, or is inside, an item that a highlight lets be touched.
  static bool IsHighlighted(const SceneObject& object);
  static void ResetHighlight();

  // With the highlight camera when a highlight starts or is handed over, and with none when it ends.
  static inline Event<Ref<Camera>> OnHighlight;
  static inline Event<> OnHighlightReset;

  // The extra objects are lifted too, but take no touches. Earlier highlights stay until Reset.
  void HighlightItem(const Ref<SceneObject>& item, std::function<void()> onClick, bool usePulse,
                     const std::vector<Ref<SceneObject>>& extraHighlights = {});
  void Reset();

 private:
  void Wake() override;
  void Disabling() override;

  void FollowUICamera();
  void ShowOverlay();
  void HideOverlay();
  // Shows the running highlight through this one's overlay.
  void CarryHighlight();

  Ref<Camera> _highlightCamera;
  Ref<Canvas> _highlightCanvas;
  bool _getUICameraAutomatically = true;
};

}  // namespace Pelorix
