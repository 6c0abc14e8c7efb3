#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

// Shows a speech bubble over its object. The bubble's template is an image with a button, and a text below.
class NotificationBubble final : public Component {
 public:
  static void Describe(Type<NotificationBubble>& type);

  void ShowNotification(const std::string& notificationText, bool usePulseAnimation);
  void HideNotification();
  // Makes the present bubble tappable.
  void AddButtonAction(std::function<void()> action);

 private:
  void CreateBubble(const std::string& notificationText);
  Routine Pulse();
  Routine ScaleTowards(float goal, float seconds);
  void SetScale(float scale) const;

  Template _bubblePrefab;
  Color _bubbleColor = kWhite;
  Color _textColor = kBlack;
  Vec3 _offset{0};
  float _targetScale = 1.6f;
  float _scaleZ = 1;

  Ref<SceneObject> _notificationBubble;
  bool _notificationActive = false;
};

}  // namespace Pelorix
