/*
 * Turns what the window reports into one steady picture of input for each frame. InputQueue's
 * methods only append closures; Deliver clears the last frame's marks and runs the closures in
 * order until one returns false. That one and all behind it stay queued for the next Deliver, so
 * order is kept. Input's methods answer from the state the closures wrote. That state is shared
 * and has no lock, so queueing, delivering and reading belong on one thread.
 */
#include "engine/platform/input.h"

#include <array>
#include <deque>
#include <functional>

namespace Pelorix {
namespace {

struct Switch {
  // False when it has already changed in this frame.
  bool Set(bool down) {
    // Already being in the wanted state counts as done, so a repeated key-down does not hold up
    // the queue. Down and up queued together: the first sets held and changed, the second meets
    // changed and returns false.
    if (held == down) return true;
    if (changed) return false;
    held = down;
    changed = true;
    return true;
  }

  bool held = false;
  bool changed = false;
};

// Applies one thing the player did; false when that has to wait for the next frame.
using QueuedInput = std::function<bool()>;

// A closure that returns false runs again later, so it must not have added anything by then. Those
// that add up, Wheel and Type, succeed at the first run.
std::deque<QueuedInput> queue;
std::vector<Touch> touches;
// Sized by Z, so Z has to stay last in Key; at() throws for a key beyond it.
std::array<Switch, static_cast<size_t>(Key::Z) + 1> keys;
std::array<Switch, 2> buttons;
Vec2 mousePosition(0);
float wheelDelta = 0;
std::string typedText;
bool typing = false;
bool typingFromNextFrame = false;

Switch& StateOf(Key key) { return keys.at(static_cast<size_t>(key)); }
Switch& StateOf(MouseButton button) { return buttons.at(static_cast<size_t>(button)); }

// The pointer holds only until touches grows or is erased from.
Touch* FindTouch(int fingerId) {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

bool Lift(Touch& touch, TouchPhase phase) {
  // A touch shows as Began for a whole frame before it can end, so even the quickest tap is seen.
  if (touch.phase == TouchPhase::Began) return false;
  if (!touch.IsLifted()) touch.phase = phase;
  // The result can be ignored: a touch past Began was pressed in an earlier frame, so the button
  // has not changed in this one.
  if (touch.fingerId == 0) StateOf(MouseButton::Left).Set(false);
  return true;
}

void ForgetLastFrame() {
  // A lifted touch stays in the list for the frame in which it ended and goes here.
  std::erase_if(touches, std::mem_fn(&Touch::IsLifted));
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  for (Switch& key : keys) key.changed = false;
  for (Switch& button : buttons) button.changed = false;
  wheelDelta = 0;
  typedText.clear();
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return touches; }
bool Input::IsKeyHeld(Key key) { return !typing && StateOf(key).held; }
bool Input::WasKeyPressed(Key key) { return !typing && WasEditingKeyPressed(key); }
bool Input::WasKeyReleased(Key key) { return !typing && !StateOf(key).held && StateOf(key).changed; }
bool Input::WasEditingKeyPressed(Key key) { return StateOf(key).held && StateOf(key).changed; }

void Input::SetTyping(bool typingNow) {
  typingFromNextFrame = typingNow;
  // This can only turn typing on; turning it off is left to Deliver.
  typing = typing || typingNow;
}

bool Input::IsTyping() { return typing; }

float Input::Axis(std::string_view name) {
  // Opposite keys cancel out: Right and A together give 1 - 1 = 0.
  const auto either = [](Key a, Key b) { return IsKeyHeld(a) || IsKeyHeld(b) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
  if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
  return 0;
}

const std::string& Input::TypedText() { return typedText; }
Vec2 Input::MousePosition() { return mousePosition; }
bool Input::IsMouseHeld(MouseButton button) { return StateOf(button).held; }
bool Input::WasMousePressed(MouseButton button) { return StateOf(button).held && StateOf(button).changed; }
bool Input::WasMouseReleased(MouseButton button) { return !StateOf(button).held && StateOf(button).changed; }
float Input::WheelDelta() { return wheelDelta; }

void InputQueue::Press(int fingerId, Vec2 position) {
  queue.emplace_back([=] {
    // A second press of a finger that is still down is dropped; after a lift the press waits until
    // the old touch is gone.
    if (const Touch* touch = FindTouch(fingerId)) return !touch->IsLifted();
    touches.push_back({fingerId, TouchPhase::Began, position});
    if (fingerId == 0) {
      mousePosition = position;
      StateOf(MouseButton::Left).Set(true);
    }
    return true;
  });
}

void InputQueue::Move(int fingerId, Vec2 position) {
  queue.emplace_back([=] {
    if (Touch* touch = FindTouch(fingerId)) {
      if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
      if (position != touch->position) touch->phase = TouchPhase::Moved;
      // Moves within a frame add up: x from 10 to 14 to 20 gives a delta of 10.
      touch->delta += position - touch->position;
      touch->position = position;
    }
    if (fingerId == 0) mousePosition = position;
    return true;
  });
}

void InputQueue::Release(int fingerId) {
  queue.emplace_back([=] {
    Touch* touch = FindTouch(fingerId);
    return !touch || Lift(*touch, TouchPhase::Ended);
  });
}

void InputQueue::SetKey(Key key, bool down) {
  if (key != Key::None) queue.emplace_back([=] { return StateOf(key).Set(down); });
}

void InputQueue::SetRightButton(bool down) {
  queue.emplace_back([=] { return StateOf(MouseButton::Right).Set(down); });
}

void InputQueue::Wheel(float delta) {
  queue.emplace_back([=] {
    wheelDelta += delta;
    return true;
  });
}

void InputQueue::Type(std::string text) {
  queue.emplace_back([text = std::move(text)] {
    typedText += text;
    return true;
  });
}

void InputQueue::CancelAll() {
  queue.emplace_back([] {
    // Stops at the first touch that has just begun and starts over in the next frame. Whatever was
    // lifted before passes the second time.
    return std::ranges::all_of(touches, [](Touch& touch) { return Lift(touch, TouchPhase::Canceled); }) &&
           std::ranges::all_of(keys, [](Switch& key) { return key.Set(false); });
  });
  SetRightButton(false);
}

void InputQueue::Deliver() {
  // Has to come before the queue runs, because it clears the marks that made closures wait. Press
  // and Release queued together: Began in the first frame, Ended in the second, gone in the third.
  ForgetLastFrame();
  typing = typingFromNextFrame;
  while (!queue.empty() && queue.front()()) queue.pop_front();
}

}  // namespace Pelorix
