/*
 * Draws a ViewList in a fixed order of passes, each with its own blending, depth and culling.
 * DrawWorld first stores the time, which the lit programs and the sea then read. Land and sea
 * share the ground maps, which are brought up to date before either is drawn.
 */
#include "engine/render/view_painter.h"

#include "engine/render/gl_state.h"
#include "engine/render/still_world.h"
#include "engine/render/view_list.h"

namespace Pelorix {
namespace {

using GlState::Blend;
using GlState::Depth;

// A warm sun and a cool sky, which add up to white on level ground: there a colour shows as it was written.
const Vec3 kTowardsSun = glm::normalize(Vec3(0.62f, 1, 0.2f));
// These go with the sun's direction, whose y is about 0.84 once normalised: in red, 0x63 * 0.84 +
// 0xAB comes to about 254 of 255. Change the direction or one colour alone and level ground is no
// longer white.
constexpr Color kSunlight = Color::Hex(0x635636);
constexpr Color kSkylight = Color::Hex(0xABB6D1);
constexpr Color kLightFromBelow = Color::Hex(0x9C98A4);

void SetState(Blend blend, Depth depth, bool cullBackFaces) {
  GlState::SetBlend(blend);
  GlState::SetDepth(depth);
  GlState::SetCullBackFaces(cullBackFaces);
}

}  // namespace

ViewPainter::ViewPainter()
    : _seaSquare(sizeof(Vec2), {{2}}), _effectBuffer(EffectBatch::MakeBuffer()), _groundMaps(kTowardsSun) {
  // Two triangles that cover -1 to 1 both ways. DrawWorld turns on culling before the sea is
  // drawn, so the order of the corners matters.
  _seaSquare.Upload(std::array<Vec2, 6>{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}});
}

void ViewPainter::DrawWorld(ViewList& list, float seconds) {
  _seconds = seconds;
  // Scenery goes first: it hides ground, whose pixels cost more than its own.
  SetState(Blend::Off, Depth::TestAndWrite, true);
  DrawScenery(list);
  DrawLandAndSea(list);

  // Before what casts them, so that they never darken its feet.
  SetState(Blend::Premultiplied, Depth::Test, false);
  DrawEffects(list.shadows, list.view);

  // Needed again, as the passes before this one put other programs in use.
  UseLit(_model, list);
  SetState(Blend::Off, Depth::TestAndWrite, true);
  list.solids.Draw();
  // Translucent models test depth without writing it: solid things hide them, but they do not hide
  // one another or the effects that follow.
  SetState(Blend::Alpha, Depth::Test, true);
  list.translucents.Draw();

  SetState(Blend::Premultiplied, Depth::Test, false);
  DrawEffects(list.effects, list.view);
}

void ViewPainter::DrawOverCanvases(const ViewList& list) {
  // With depth off, nothing in the world can cover these.
  SetState(Blend::Premultiplied, Depth::Off, false);
  DrawEffects(list.overCanvases, list.view);
}

void ViewPainter::UseLit(const GlProgram& program, const ViewList& list) const {
  program.Use();
  program.Set("uWorldToClip", list.view.worldToClip);
  program.Set("uTowardsEye", -list.view.forward);
  program.Set("uTowardsSun", kTowardsSun);
  program.Set("uSunColor", kSunlight);
  program.Set("uSkyColor", kSkylight);
  program.Set("uBounceColor", kLightFromBelow);
  program.Set("uTime", _seconds);
}

// Serves both the land and the sea, so that the two agree on maps and colours.
void ViewPainter::SetGround(const GlProgram& program, const SeaColors& colors) const {
  _groundMaps.ApplyTo(program);
  program.Set("uShallowColor", colors.shallow);
  program.Set("uFoamColor", colors.foam);
}

void ViewPainter::DrawScenery(const ViewList& list) const {
  // The scenery program is used only when there is a sphere to keep clear; otherwise the plain
  // model program does, and needs neither of the extra values.
  UseLit(list.inSight ? _scenery : _model, list);
  if (list.inSight) {
    _scenery.Set("uEye", list.view.eye);
    _scenery.Set("uInSight", *list.inSight);
  }
  for (ModelBatch* region : list.scenery) region->Draw();
}

void ViewPainter::DrawLandAndSea(const ViewList& list) {
  // With no land and no sea in the list, even the update of the maps is skipped.
  if (list.lands.empty() && !list.sea) return;
  _groundMaps.Update(StillWorld::Get());
  UseLit(_land, list);
  // Land takes the shallow and foam colours even when the view has no sea, so the defaults stand
  // in.
  SetGround(_land, list.sea.value_or(SeaColors()));
  for (ModelBatch* land : list.lands) land->Draw();
  // The sea comes after the land, so its pixels behind land already drawn fail the depth test.
  if (list.sea) DrawSea(list, *list.sea);
}

void ViewPainter::DrawSea(const ViewList& list, const SeaColors& colors) {
  _sea.Use();
  SetGround(_sea, colors);
  _sea.Set("uWorldToClip", list.view.worldToClip);
  _sea.Set("uEye", list.view.eye);
  _sea.Set("uReach", list.farClip);
  _sea.Set("uTime", _seconds);
  _sea.Set("uMiddleColor", colors.middle);
  _sea.Set("uDeepColor", colors.deep);
  _sea.Set("uHorizonColor", list.background);
  _seaSquare.Draw();
}

void ViewPainter::DrawEffects(const EffectBatch& batch, const View& view) {
  if (batch.IsEmpty()) return;
  _effect.Use();
  _effect.Set("uWorldToClip", view.worldToClip);
  batch.Draw(_effectBuffer);
}

}  // namespace Pelorix
