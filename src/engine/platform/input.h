#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Pelorix {

NAMED_ENUM(Key, None, Space, Escape, Return, Backspace, Delete, Tab, Left, Right, Up, Down, A, B, C, D, E, F,
           G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);
NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
enum class MouseButton { Left, Right };

// One finger in this frame. Positions are pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// This frame's input. The left mouse button is finger 0, and finger 0 is the left mouse button.
class Input {
 public:
  static const std::vector<Touch>& Touches();

  // While the player types, no key is held, pressed or released: letters and Space are text then.
  static bool IsKeyHeld(Key key);
  static bool WasKeyPressed(Key key);
  static bool WasKeyReleased(Key key);
  // "Horizontal" or "Vertical", from the arrows and W A S D: -1, 0 or 1.
  static float Axis(std::string_view name);
  // A text field has the keys. The end of the typing holds from the next frame, so that the Return or Escape
  // that ends it is not read as a command as well.
  static void SetTyping(bool typing);
  static bool IsTyping();
  // For the text field: a key that edits the line, pressed in this frame, also while typing.
  static bool WasEditingKeyPressed(Key key);
  // What was typed or pasted in this frame.
  static const std::string& TypedText();

  static Vec2 MousePosition();
  static bool IsMouseHeld(MouseButton button);
  static bool WasMousePressed(MouseButton button);
  static bool WasMouseReleased(MouseButton button);
  static float WheelDelta();
};

// Where the window, or a script, puts what the player does. A press and its release never share a frame.
class InputQueue {
 public:
  static void Press(int fingerId, Vec2 position);
  static void Move(int fingerId, Vec2 position);
  static void Release(int fingerId);
  static void SetKey(Key key, bool down);
  static void SetRightButton(bool down);
  static void Wheel(float delta);
  static void Type(std::string text);
  // Cancels every touch and lifts every key, as when the app loses the focus.
  static void CancelAll();

  // Makes what is queued this frame's input.
  static void Deliver();
};

}  // namespace Pelorix
