#pragma once

#include <optional>

#include "engine/core/math.h"

// The fixed settings of the graphics card. Whoever draws sets those that it depends on, and leaves the
// scissor off.
namespace Pelorix::GlState {

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };

void SetBlend(Blend blend);
void SetDepth(Depth depth);
// The front of a triangle is the side that cross(b - a, c - a) points to.
void SetCullBackFaces(bool cull);
// In pixels from the bottom left.
void SetScissor(const std::optional<Rect>& pixels);
void ClearColor(const Color& color);
void ClearDepth();

}  // namespace Pelorix::GlState
