/*
 * Runs a frame as a fixed sequence of component hooks, due routines and registered systems.
 * FrameSystem objects file their functions by phase, and Run calls those of one phase from the
 * lowest order up. Update wraps all but the End phase in a flag that InFrame reports.
 */
#include "engine/scene/frame_loop.h"

#include <map>

#include "engine/core/memory.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace Pelorix {
namespace {

bool inFrame = false;

std::multimap<int, void (*)()>& SystemsOf(FramePhase phase) {
  // Made on first use, since FrameSystem objects in other source files may be constructed before
  // this file's own statics. Functions of equal order run in the order they were added.
  static auto& systems = *new std::map<FramePhase, std::multimap<int, void (*)()>>();
  return systems[phase];
}

void RunFirstFrames() {
  // A first frame can bring new components to life, and those should not be drawn before their own.
  constexpr int kMostRounds = 8;
  // The limit keeps components that go on creating others from hanging the frame. Any left after
  // eight rounds wait for the next call.
  for (int round = 0; round < kMostRounds && Lifecycle::HasPendingFirstFrames(); ++round) {
    FrameLoop::Run(FramePhase::BeforeFirstFrames);
    Lifecycle::RunFirstFrames();
  }
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int order) { SystemsOf(phase).emplace(order, run); }

void FrameLoop::Update(bool draw) {
  // The destructor lowers the flag even if an exception leaves the frame. The inner scope ends
  // before the End phase, so InFrame is already false there.
  struct Framed {
    Framed() { inFrame = true; }
    ~Framed() { inFrame = false; }
  };
  {
    const Framed framed;
    UpdateInFrame(draw);
  }
  Run(FramePhase::End);
}

bool FrameLoop::InFrame() { return inFrame; }

void FrameLoop::UpdateInFrame(bool draw) {
  EndIfMemoryRanOutElsewhere();
  GameTime::BeginFrame(Clock::RealSeconds());
  InputQueue::Deliver();
  Run(FramePhase::Input);
  Scenes::FinishOperations();

  // Runs no step, one or several, depending on how far game time has moved.
  while (GameTime::BeginFixedStep()) {
    Lifecycle::RunFixedSteps();
    Run(FramePhase::Physics);
    Scheduler::ResumeDue(Wait::Kind::FixedStep);
  }

  RunFirstFrames();
  Lifecycle::RunFrames();
  Scheduler::ResumeDue(Wait::Kind::Frame);
  Run(FramePhase::Navigation);
  Run(FramePhase::Animation);
  // A second time, for components that came alive in the hooks, routines and systems since the
  // first.
  RunFirstFrames();
  Lifecycle::RunLateFrames();
  Run(FramePhase::Follow);
  Run(FramePhase::Layout);
  Run(FramePhase::PrepareDraw);
  if (draw) Draw();

  Scheduler::ResumeDue(Wait::Kind::EndOfFrame);
  // Last, so that routines resumed at the end of the frame still find what is about to be
  // destroyed.
  Lifecycle::DestroyPending();
}

void FrameLoop::Draw() { Run(FramePhase::Draw); }

void FrameLoop::Run(FramePhase phase) {
  for (const auto& [order, run] : SystemsOf(phase)) {
    // A thread that ran out of memory waits for this one to end the run.
    EndIfMemoryRanOutElsewhere();
    Guarded(nullptr, run);
  }
}

}  // namespace Pelorix
