#pragma once

#include "engine/render/gl_buffer.h"
#include "engine/render/gl_program.h"
#include "engine/render/ground_maps.h"

namespace Pelorix {

class EffectBatch;
class View;
struct SeaColors;
struct ViewList;

// Rasterises a ViewList into the bound target. It holds the shaders, so it needs the GL context.
class ViewPainter {
 public:
  ViewPainter();

  // `seconds` moves the waves and the wind.
  void DrawWorld(ViewList& list, float seconds);
  void DrawOverCanvases(const ViewList& list);

 private:
  void UseLit(const GlProgram& program, const ViewList& list) const;
  void SetGround(const GlProgram& program, const SeaColors& colors) const;
  void DrawScenery(const ViewList& list) const;
  void DrawLandAndSea(const ViewList& list);
  void DrawSea(const ViewList& list, const SeaColors& colors);
  void DrawEffects(const EffectBatch& batch, const View& view);

  GlProgram _model{"model"};
  GlProgram _scenery{"scenery"};
  GlProgram _land{"land"};
  GlProgram _sea{"sea"};
  GlProgram _effect{"effect"};
  GlBuffer _seaSquare;
  GlBuffer _effectBuffer;
  GroundMaps _groundMaps;
  float _seconds = 0;
};

}  // namespace Pelorix
