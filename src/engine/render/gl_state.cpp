/*
 * Turns the engine's drawing settings into OpenGL ES calls on global state, which holds until the
 * next call.
 */
#include "engine/render/gl_state.h"

#include <GLES3/gl3.h>

namespace Pelorix::GlState {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

void SetBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Off);
  // The colour modes differ only in whether the source still has to be multiplied by its alpha.
  glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
}

void SetCullBackFaces(bool cull) {
  Switch(GL_CULL_FACE, cull);
  glFrontFace(GL_CW);  // Space is left-handed.
}

void SetScissor(const std::optional<Rect>& pixels) {
  Switch(GL_SCISSOR_TEST, pixels.has_value());
  if (!pixels) return;
  const int left = RoundToInt(pixels->min.x);
  const int bottom = RoundToInt(pixels->min.y);
  // Edges are rounded before subtracting, so adjoining areas meet exactly. An inverted one gets
  // size 0, since OpenGL rejects negative sizes.
  glScissor(left, bottom, std::max(0, RoundToInt(pixels->max.x) - left),
            std::max(0, RoundToInt(pixels->max.y) - bottom));
}

void ClearColor(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // glClear obeys the depth mask, so after Depth::Test it would otherwise clear nothing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Pelorix::GlState
