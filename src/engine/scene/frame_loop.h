#pragma once

namespace Pelorix {

// The places in a frame where an engine facility can run, in order. The components' hooks run between them.
enum class FramePhase {
  // After this frame's input is known. Then scene loads and unloads finish.
  Input,
  // In each fixed step, after the FixedStep hooks.
  Physics,
  // Before a batch of FirstFrame hooks, and only when there is one. Then Frame hooks, routines and tasks.
  BeforeFirstFrames,
  Navigation,
  // Tweens, animators and particles. Then LateFrame hooks.
  Animation,
  // Cameras, sound listeners and whatever else follows things that have finished moving.
  Follow,
  Layout,
  // Builds the draw lists; makes no GL call.
  PrepareDraw,
  // Only in FrameLoop::Draw.
  Draw,
  // Last in Update, after the end-of-frame waits and what was destroyed, and no longer in the frame: what
  // keeps the frame's changes.
  End,
};

// Runs a function in every frame. Define one at namespace scope beside the facility; a lower order runs
// earlier.
struct FrameSystem {
  FrameSystem(FramePhase phase, void (*run)(), int order = 0);
};

class FrameLoop {
 public:
  // One frame up to the present time of Clock, ending with the end-of-frame waits and what is to be
  // destroyed.
  static void Update(bool draw = false);
  // Draws the frame that Update prepared; needs a GL context.
  static void Draw();
  static void Run(FramePhase phase);
  // True while Update runs, up to its End.
  static bool InFrame();

 private:
  static void UpdateInFrame(bool draw);
};

}  // namespace Pelorix
