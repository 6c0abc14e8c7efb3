/*
 * Hashes integer grid points to repeatable numbers and blends the four around a point into smooth
 * noise, keeping no state between calls.
 */
#include "engine/render/noise.h"

namespace Pelorix {

float Hash01(int x, int y, int seed) {
  uint32_t bits = uint32_t(x) * 0x8DA6B343u + uint32_t(y) * 0xD8163841u + uint32_t(seed) * 0xCB1AB31Fu + 1;
  bits = (bits ^ bits >> 16) * 0x7FEB352Du;
  bits = (bits ^ bits >> 15) * 0x846CA68Bu;
  return float((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float SmoothNoise(const Vec2& point, int seed, int period) {
  const Vec2 cell = glm::floor(point);
  const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - cell);
  // The second modulo brings negative indices into range: with period 4, -1 becomes (-1 + 4) % 4 =
  // 3.
  const auto wrap = [period](int index) { return period > 0 ? (index % period + period) % period : index; };
  const auto corner = [&](int x, int y) {
    return Hash01(wrap(TruncateToInt(cell.x) + x), wrap(TruncateToInt(cell.y) + y), seed);
  };
  return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

}  // namespace Pelorix
