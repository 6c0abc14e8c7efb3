/*
 * Collects the items of the canvases once a frame, sorts their meshes into one list for the screen
 * and others for cameras in the world, and draws those lists when the renderer asks. Prepare must
 * come first: it fills the lists and decides whether a backdrop hides the world. Items keep their
 * order throughout, as later ones are drawn over earlier ones.
 */
#include <memory>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl_buffer.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_state.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/atlas_textures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {
namespace {

// Something scaled up further than a spring overshoots gets pictures of twice the size.
constexpr float kZoomedScale = 1.4f;
// Slack for HidesTheScreen, so a backdrop that misses the screen's edge by a rounding error still
// counts as covering it.
constexpr float kRoundingUnits = 0.1f;

// Things in the world change size all the time, so their pictures come in few sizes.
float WorldPictureDensity(float pixelsPerUnit) {
  // Rounds up to a power of two between 0.25 and 2: 0.3 pixels per unit gives 0.5, 1.5 gives 2,
  // and 5 is held at 2.
  return std::exp2(Clamp(std::ceil(std::log2(pixelsPerUnit)), -2.0f, 1.0f));
}

bool IsInSight(const UiItem& item) {
  // Scaled to nothing along some direction, so it has no area to draw.
  if (item.style.toCanvas.Determinant() == 0) return false;
  std::optional<Rect> bounds = item.graphic->Bounds();
  // A graphic that cannot tell its bounds counts as in sight.
  return !bounds || Overlap(item.style.toCanvas.BoundsOf(*bounds), item.style.clip);
}

// True only for an opaque, fully faded-in and unrotated graphic on a screen canvas whose clipped
// rectangle reaches both corners of that canvas. Rotation is ruled out because BoundsOf would then
// give a box larger than the graphic itself.
bool HidesTheScreen(const UiItem& item) {
  const DrawStyle& style = item.style;
  bool isUpright = style.toCanvas.xAxis.y == 0 && style.toCanvas.yAxis.x == 0;
  if (!item.graphic->IsOpaque() || style.alpha < 1 || !isUpright || !item.root->IsOnScreen()) return false;
  Rect own = style.toCanvas.BoundsOf(item.graphic->Area().LocalRect());
  Rect shown{glm::max(own.min, style.clip.min) - kRoundingUnits,
             glm::min(own.max, style.clip.max) + kRoundingUnits};
  const Rect& screen = item.root->Area().LocalRect();
  return shown.Contains(screen.min) && shown.Contains(screen.max);
}

// Draws every canvas.
class UiOverlay final : public Overlay {
 public:
  UiOverlay() { Renderer::SetOverlay(this); }

  void Prepare(DrawCost& cost) override {
    CollectUiItems(_items, true);
    // Filling pixels is most of what a frame costs, so nothing is drawn behind a backdrop.
    auto backdrop = std::find_if(_items.rbegin(), _items.rend(), HidesTheScreen);
    // Read before the erase below, which invalidates the iterator.
    _hidesWorld = backdrop != _items.rend();
    // The search runs from the front, so it finds the last backdrop. The base of a reverse
    // iterator lies one past its element: with the backdrop at index 3, base() is at 4, and taking
    // 1 off erases 0 to 2 and keeps the backdrop.
    if (_hidesWorld) _items.erase(_items.begin(), backdrop.base() - 1);
    _screen.Clear();
    _world.clear();
    const Canvas* root = nullptr;
    DrawList* list = nullptr;
    for (const UiItem& item : _items) {
      // Begin also sets _pictureDensity, which the meshes below use, so it has to run at each
      // change of root. The pointer it returns may dangle once _world grows, but growth happens
      // only in Begin, which replaces it.
      if (item.root != root) list = Begin(*(root = item.root));
      if (!list || !IsInSight(item)) continue;
      float zoom = item.style.toCanvas.Scale() > kZoomedScale ? 2 : 1;
      list->Add(item.graphic->Mesh(_pictureDensity * zoom), item.style);
    }
    Count(_screen, cost);
    for (const WorldList& world : _world) Count(world.list, cost);
  }

  bool HidesWorld() const override { return _hidesWorld; }

  void DrawInWorld(const Camera& camera) override {
    // A camera can own several lists; they are drawn in the order in which their canvases were
    // collected.
    for (const WorldList& world : _world) {
      if (world.camera.Get() == &camera) Draw(world.list, camera.WorldToClip(), GlState::Depth::Test);
    }
  }

  void DrawOnScreen() override {
    // Screen lists are in pixels from the centre: on a screen 1920 wide, x = 960 lands on 1, the
    // right edge of clip space.
    Mat4 toClip(1);
    toClip[0][0] = 2 / Screen::Size().x;
    toClip[1][1] = 2 / Screen::Size().y;
    Draw(_screen, toClip, GlState::Depth::Off);
  }

 private:
  struct WorldList {
    Ref<Camera> camera;
    DrawList list;
  };
  struct Device {
    using Vertex = DrawList::Vertex;
    using Kind = VertexAttribute::Kind;

    GlProgram program{"ui"};
    GlBuffer buffer{sizeof(Vertex),
                    {{3, Kind::Float, offsetof(Vertex, position)},
                     {2, Kind::Float, offsetof(Vertex, uv)},
                     {4, Kind::UnsignedByte, offsetof(Vertex, color)},
                     {3, Kind::Float, offsetof(Vertex, gainBiasGrey)}}};
  };

  // The list that a root canvas goes into; null when no camera sees it.
  DrawList* Begin(const Canvas& root) {
    float pixelsPerUnit = root.PixelsPerUnit();
    if (root.IsOnScreen()) {
      _pictureDensity = pixelsPerUnit;
      _screen.SetCanvas(Mat4(glm::mat3(pixelsPerUnit)), pixelsPerUnit);
      return &_screen;
    }
    Ref<Camera> camera = root.Viewer();
    if (!camera || !camera->IsActiveAndEnabled()) return nullptr;
    // Only neighbouring canvases with the same camera share a list. Reusing an earlier list would
    // be no gain in order: the canvas would be drawn ahead of those collected in between.
    if (_world.empty() || _world.back().camera != camera) _world.push_back({camera, {}});
    _pictureDensity = WorldPictureDensity(pixelsPerUnit);
    // The vertices go to world space here, so DrawInWorld needs just the camera's own matrix.
    _world.back().list.SetCanvas(root.Owner().WorldMatrix(), pixelsPerUnit);
    return &_world.back().list;
  }

  static void Count(const DrawList& list, DrawCost& cost) {
    // Three indices make a triangle.
    for (const DrawList::Batch& batch : list.Batches()) cost.AddCall(batch.indexCount / 3);
  }

  static void Draw(const DrawList& list, const Mat4& toClip, GlState::Depth depth) {
    if (list.Batches().empty()) return;
    // Never destroyed: the context has gone by the time statics are.
    static Device& device = *new Device;
    GlState::SetBlend(GlState::Blend::Premultiplied);
    GlState::SetDepth(depth);
    GlState::SetCullBackFaces(false);
    device.program.Use();
    device.program.Set("toClip", toClip);
    device.buffer.Upload(list.Vertices(), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
      BindAtlasPage(batch.page);
      device.buffer.Draw(batch.firstIndex, batch.indexCount);
    }
  }

  std::vector<UiItem> _items;
  DrawList _screen;
  std::vector<WorldList> _world;
  float _pictureDensity = 1;
  bool _hidesWorld = false;
};

// Its constructor hands it to the renderer, so being defined here is all it takes to have the
// canvases drawn.
UiOverlay overlay;

// Before anybody asks the atlas for this frame's pictures.
const FrameSystem kTrimAtlas(FramePhase::PrepareDraw, [] { Atlas::Instance().Trim(); }, -100);

}  // namespace
}  // namespace Pelorix
