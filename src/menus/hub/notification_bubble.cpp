/*
 * Puts a bubble made from a template on its owner and scales it, at once or in an endless pulse. A
 * new text replaces the whole bubble object, while the pulse routine runs on and picks up the new
 * one, since it reads the member afresh at every step. Hiding scales the bubble to nothing and
 * keeps the object until the next text replaces it.
 */
#include "menus/hub/notification_bubble.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pelorix {

namespace {

// The pulse begins briskly and widely, and calms down with each swing.
constexpr float kFirstSwingSeconds = 0.8f;
constexpr float kSlowingSeconds = 0.6f;
constexpr float kLongestSwingSeconds = 6;
constexpr float kFirstAmplitude = 0.1f;
constexpr float kCalmAmplitude = 0.05f;
constexpr float kScaleTolerance = 0.005f;

}  // namespace

REGISTER_TYPE(NotificationBubble);

void NotificationBubble::Describe(Type<NotificationBubble>& type) {
  type.Field("_bubblePrefab", &NotificationBubble::_bubblePrefab)
      .Field("_bubbleColor", &NotificationBubble::_bubbleColor)
      .Field("_textColor", &NotificationBubble::_textColor)
      .Field("_offset", &NotificationBubble::_offset)
      .Field("_targetScale", &NotificationBubble::_targetScale)
      .Field("_scaleZ", &NotificationBubble::_scaleZ);
}

void NotificationBubble::ShowNotification(const std::string& notificationText, bool usePulseAnimation) {
  CreateBubble(notificationText);
  // While a notification is active, a further text changes the bubble but does not restart the
  // pulse from zero.
  if (std::exchange(_notificationActive, true)) return;
  StopAllRoutines();
  if (!usePulseAnimation) return _notificationBubble->SetLocalScale(Vec3(_targetScale));
  SetScale(0);
  Start(Pulse());
}

void NotificationBubble::HideNotification() {
  _notificationActive = false;
  if (!_notificationBubble) return;
  StopAllRoutines();
  SetScale(0);
}

// Call this after ShowNotification. The action belongs to the present bubble's button, so a later
// text, which brings a new and disabled button, needs it added again.
void NotificationBubble::AddButtonAction(std::function<void()> action) {
  if (!_notificationBubble) return;
  const Ref<Button> button = _notificationBubble->GetInChildren<Button>();
  Listen(button->OnClick, std::move(action));
  button->SetInteractable(true);
}

void NotificationBubble::CreateBubble(const std::string& notificationText) {
  if (_notificationBubble) _notificationBubble->Destroy();
  _notificationBubble = Instantiate(_bubblePrefab, Owner());
  UiRect::Of(*_notificationBubble).SetAnchoredPosition(Vec2(_offset));
  _notificationBubble->Get<Image>()->SetColor(_bubbleColor);
  const Ref<Text> label = _notificationBubble->GetInChildren<Text>(true);
  label->SetText(notificationText);
  label->SetColor(_textColor);
  _notificationBubble->GetInChildren<Button>(true)->SetInteractable(false);
}

Routine NotificationBubble::Pulse() {
  float seconds = kFirstSwingSeconds;
  // With a target scale of 1.6 the goals are 1.76 and 1.44, then 1.68 and 1.52 in turn. The swings
  // are given 0.8, 1.4, 2.0 seconds and so on, up to 6.
  for (float amplitude = kFirstAmplitude;; amplitude = kCalmAmplitude) {
    for (float factor : {1 + amplitude, 1 - amplitude}) {
      co_await ScaleTowards(_targetScale * factor, seconds);
      seconds = std::min(seconds + kSlowingSeconds, kLongestSwingSeconds);
    }
  }
}

// It takes at least a frame, so that a tiny bubble cannot make the pulse spin.
Routine NotificationBubble::ScaleTowards(float goal, float seconds) {
  float progress = 0;
  do {
    progress += GameTime::RealDelta() / seconds;
    // Progress grows while the start is the scale just reached, so the bubble nears its goal
    // faster than a plain interpolation over these seconds would.
    SetScale(Lerp(_notificationBubble->LocalScale().x, goal, progress));
    co_await NextFrame();
  } while (std::abs(_notificationBubble->LocalScale().x - goal) > kScaleTolerance);
}

void NotificationBubble::SetScale(float scale) const {
  _notificationBubble->SetLocalScale({scale, scale, _scaleZ});
}

}  // namespace Pelorix
