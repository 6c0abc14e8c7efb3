#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <deque>

#include "engine/core/memory.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/gl_state.h"
#include "engine/render/png_file.h"
#include "engine/render/renderable.h"
#include "engine/render/smoothing_budget.h"
#include "engine/render/view_list.h"
#include "engine/render/view_painter.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

constexpr Color kNoCameraBackground = Color::Hex(0x12305A);
// Single precision would make the waves jerky after some hours, so their clock starts over.
constexpr double kWaveClockSeconds = 4000;

struct Pass {
  Ref<Camera> camera;
  ViewList list;
};

Overlay* overlay = nullptr;
DrawCost cost;
SmoothingBudget smoothingBudget;

// What the renderer keeps on the graphics card.
struct Device {
  std::optional<ViewPainter> painter;
  std::optional<GlFramebuffer> picture;
  std::optional<GlFramebuffer> multisampled;

  ViewPainter& Painter() { return painter ? *painter : painter.emplace(); }
};

// Neither of these is ever freed: by the time statics are destroyed the GL context is gone.
Device& TheDevice() {
  static Device& device = *new Device();
  return device;
}

std::deque<Pass>& Passes() {
  static auto& passes = *new std::deque<Pass>();
  return passes;
}

bool WorldIsHidden() { return overlay && overlay->HidesWorld(); }

void Fill(ViewList& list, const Camera& camera) {
  list.Clear();
  list.view = camera.CurrentView();
  list.background = camera.Background;
  list.farClip = camera.FarClip;
  list.FindStillWorld();
  for (Renderable* renderable : Renderable::All()) {
    if (list.view.Shows(renderable->Owner().Layer())) renderable->Collect(list);
  }
  list.translucents.SortFarToNear(list.view.eye);
  list.overCanvases.SortFarToNear(list.view.forward);
}

void Prepare() {
  cost = {};
  if (overlay) overlay->Prepare(cost);
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->Layers.bits == 0; });
  Passes().resize(cameras.size());
  for (size_t i = 0; i < cameras.size(); ++i) {
    Pass& pass = Passes()[i];
    pass.camera = cameras[i];
    Fill(pass.list, *pass.camera);
    WorldIsHidden() ? pass.list.overCanvases.Count(cost) : pass.list.Count(cost);
  }
}

GlFramebuffer& FitToScreen(std::optional<GlFramebuffer>& target, int samples) {
  const int width = std::max(Screen::Width(), 1);
  const int height = std::max(Screen::Height(), 1);
  return target && target->HasSize(width, height) ? *target : target.emplace(width, height, samples);
}

// By the machine's own clock, whichever the game runs on: this is about what the machine can do.
float SecondsSinceLastPicture() {
  static auto last = std::chrono::steady_clock::now();
  const auto before = std::exchange(last, std::chrono::steady_clock::now());
  return std::chrono::duration<float>(last - before).count();
}

void DrawCameras(const GlFramebuffer& picture, float frameSeconds) {
  bool smooth = false;
  for (Pass& pass : Passes()) {
    pass.list.FindStillWorld();  // Objects are destroyed between preparing and drawing.
    smooth |= pass.list.HasEdgesToSmooth();
  }
  if (smooth && Window::IsOpen() && !smoothingBudget.Allows(frameSeconds)) {
    smooth = false;
    TheDevice().multisampled.reset();
  }
  const GlFramebuffer& target =
      smooth ? FitToScreen(TheDevice().multisampled, GlFramebuffer::kSmoothSamples) : picture;
  target.Bind();
  GlState::ClearColor(Passes().empty() ? kNoCameraBackground : Passes().front().list.background);
  for (Pass& pass : Passes()) {
    GlState::ClearDepth();
    TheDevice().Painter().DrawWorld(pass.list, float(std::fmod(GameTime::PreciseNow(), kWaveClockSeconds)));
    if (overlay && pass.camera) overlay->DrawInWorld(*pass.camera);
  }
  if (&target != &picture) target.CopyTo(picture);
}

// The driver goes on without the memory for a texture or a buffer, and draws without it. Its errors are
// read once a frame, which costs it no wait.
void EndIfTheDriverRanOut() {
  constexpr int kMostErrors = 8;  // Each kind of error is kept once until it is read.
  for (int i = 0; i < kMostErrors; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    if (error == GL_OUT_OF_MEMORY) EndForWantOfMemory();
  }
}

void Draw() {
  const GlFramebuffer& picture = FitToScreen(TheDevice().picture, 1);
  const float frameSeconds = SecondsSinceLastPicture();
  if (!WorldIsHidden()) DrawCameras(picture, frameSeconds);
  picture.Bind();
  if (overlay) overlay->DrawOnScreen();
  for (const Pass& pass : Passes()) {
    // Making the painter compiles the world's shaders, which a menu should not wait for.
    if (!pass.list.overCanvases.IsEmpty()) TheDevice().Painter().DrawOverCanvases(pass.list);
  }
  if (Window::IsOpen()) picture.CopyToWindow();
  EndIfTheDriverRanOut();
}

const FrameSystem kPrepare(FramePhase::PrepareDraw, &Prepare);
const FrameSystem kDraw(FramePhase::Draw, &Draw);

}  // namespace

void Renderer::SetOverlay(Overlay* newOverlay) { overlay = newOverlay; }

DrawCost Renderer::Cost() { return cost; }

void Renderer::SavePicture(const std::string& path) {
  Window::EnsureContext();
  Draw();
  SavePng(path, TheDevice().picture->ReadPixels(), Screen::Width(), Screen::Height());
}

}  // namespace Pelorix
