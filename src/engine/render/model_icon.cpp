/*
 * Draws a model into a small picture on the CPU. The mesh is turned, stretched and scaled into a
 * square grid with two samples across a pixel, and its triangles are filled against a depth
 * buffer. Sudden steps in depth are then darkened, and resolving averages the samples into pixels
 * and turns distance from the model into the outline's alpha. Creases must come after the last
 * triangle and before resolving, because they read finished depths and change the colours that get
 * averaged.
 */
#include "engine/render/model_icon.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model.h"

namespace Pelorix {
namespace {

constexpr int kSamplesAcrossPixel = 2;
constexpr int kSamplesInPixel = kSamplesAcrossPixel * kSamplesAcrossPixel;
// As shares of the icon's size.
constexpr float kOutlineWidth = 0.024f;
// The outline grows outwards from the model, so the margin has to exceed its width or the
// picture's edge would cut it off.
constexpr float kMargin = kOutlineWidth + 0.015f;
constexpr float kCreaseDepth = 0.05f;

using Rgb = glm::vec<3, uint8_t>;

const Vec3 kOutlineColor(0x12, 0x30, 0x5A);
// In the picture's space: x right, y down, z away from the viewer.
const Vec3 kTowardsSun = glm::normalize(Vec3(-0.3f, -0.62f, -0.72f));
const Vec3 kSunlight(0.38f, 0.35f, 0.27f);
const Vec3 kSkylight(0.76f, 0.77f, 0.83f);

// The mesh turned to the viewer and fitted into a square of `size` samples.
MeshData Posed(const MeshData& mesh, const ModelIconView& view, float size) {
  // The rightmost rotation applies first: yaw, then pitch, then roll. The half turn within the yaw
  // brings the model's front round to a viewer who looks along +z.
  const Quat turn =
      AngleAxis(view.roll, kForward) * AngleAxis(-view.pitch, kRight) * AngleAxis(180 - view.yaw, kUp);
  MeshData turned;
  // The stretch applies before the turn, so it follows the model's own axes whatever the pose.
  turned.Append(mesh, glm::scale(glm::mat4_cast(turn), view.stretch));

  const Vec3 extent = turned.bounds.Size();
  const float scale = size * (1 - 2 * kMargin) / std::max(extent.x, extent.y);
  // Negating y puts the model's top in the first rows. Depth gets the same scale, so it is
  // measured in samples too.
  const Mat4 fit = glm::scale(glm::translate(Mat4(1), Vec3(size / 2)), Vec3(scale, -scale, scale));
  MeshData posed;
  posed.Append(turned, glm::translate(fit, -turned.bounds.Center()));
  return posed;
}

// In 0..255.
Vec3 Lit(const MeshVertex& vertex) {
  // A face square to the sun gets 0.76 + 0.38 = 1.14 in red, which is why the result is clamped.
  // Faces turned away lose at most a fifth of the sunlight.
  const Vec3 light = kSkylight + kSunlight * std::max(glm::dot(vertex.normal, kTowardsSun), -0.2f);
  const Color& color = vertex.paint.color;
  return glm::clamp(Vec3(color.r, color.g, color.b) * Lerp(light, Vec3(1), vertex.paint.glow), 0.0f, 1.0f) *
         255.0f;
}

// The oversized picture that an icon is averaged from.
class SampleGrid {
 public:
  explicit SampleGrid(int size)
      : _size(size), _colors(size * size, Rgb(kOutlineColor)), _depths(size * size, kInfinity) {}

  void Fill(const MeshVertex& first, const MeshVertex& second, const MeshVertex& third) {
    // The viewer looks along +z, so a normal without a negative z faces away. The first corner's
    // normal decides for the whole triangle.
    if (first.normal.z >= 0) return;
    const Vec3 a = first.position, ab = second.position - a, ac = third.position - a;
    const float perArea = 1 / (ab.x * ac.y - ab.y * ac.x);
    const Vec3 colorA = Lit(first), colorAb = Lit(second) - colorA, colorAc = Lit(third) - colorA;
    const glm::ivec2 low = glm::max(glm::min(a, glm::min(a + ab, a + ac)), Vec3(0));
    const glm::ivec2 high = glm::min(glm::max(a, glm::max(a + ab, a + ac)), Vec3(_size - 1));

    // Lets neighbouring triangles overlap slightly, so that rounding leaves no gap at a shared
    // edge.
    constexpr float kSeamOverlap = 1e-4f;
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const float dx = x + 0.5f - a.x, dy = y + 0.5f - a.y;
        const float u = (dx * ac.y - dy * ac.x) * perArea, v = (ab.x * dy - ab.y * dx) * perArea;
        // The test is negated so that the NaN which a triangle without area can produce is
        // rejected as well.
        if (!(u >= -kSeamOverlap && v >= -kSeamOverlap && u + v <= 1 + kSeamOverlap)) continue;
        const float depth = a.z + ab.z * u + ac.z * v;
        if (depth >= _depths[y * _size + x]) continue;
        _depths[y * _size + x] = depth;
        _colors[y * _size + x] = colorA + colorAb * u + colorAc * v;
      }
    }
  }

  // Shades what lies just behind an edge, which parts a fin from the body it overlaps.
  void DrawCreases() {
    const int reach = std::max(1, _size / 160);
    // Leaves out the top and bottom rows, where a neighbour `reach` rows away would lie outside
    // the array.
    for (int i = reach * _size; i < (_size - reach) * _size; ++i) {
      if (_depths[i] == kInfinity) continue;
      const float nearest = std::min(std::min(_depths[i - reach], _depths[i + reach]),
                                     std::min(_depths[i - reach * _size], _depths[i + reach * _size]));
      // Only the farther side of a step darkens. At 256 samples the step must exceed 12.8.
      if (_depths[i] - nearest > kCreaseDepth * _size)
        _colors[i] = Lerp(Vec3(_colors[i]), kOutlineColor, 0.4f);
    }
  }

  ModelIcon Resolve() const {
    const std::vector<float> distances = DistancesToModel();
    ModelIcon icon{.size = _size / kSamplesAcrossPixel};
    icon.rgba.resize(icon.size * icon.size * 4);
    uint8_t* byte = icon.rgba.data();
    for (int y = 0; y < _size; y += kSamplesAcrossPixel) {
      for (int x = 0; x < _size; x += kSamplesAcrossPixel) {
        glm::ivec4 sum(0);
        for (int sample = 0; sample < kSamplesInPixel; ++sample) {
          const int i = (y + sample / kSamplesAcrossPixel) * _size + x + sample % kSamplesAcrossPixel;
          // At 256 samples the outline is 6.144 wide: distance 6 is opaque, 6.5 gives 0.644 or
          // alpha 164, and from 7.144 on it is clear. Clear samples still hold the outline colour,
          // so averaging brings no foreign tint to the rim.
          sum += glm::ivec4(_colors[i], 255 * Clamp01(1 + kOutlineWidth * _size - distances[i]));
        }
        for (int channel = 0; channel < 4; ++channel) *byte++ = uint8_t(sum[channel] / kSamplesInPixel);
      }
    }
    return icon;
  }

 private:
  // Near enough to true distances for an outline, in two sweeps.
  std::vector<float> DistancesToModel() const {
    // Costs of a step to a side or corner neighbour. Two across and one down costs 0.96 + 1.36 =
    // 2.32, against a true 2.24.
    constexpr float kStraightStep = 0.96f, kSlantedStep = 1.36f;
    std::vector<float> distances(_depths.size());
    std::ranges::transform(_depths, distances.begin(), [](float z) { return z == kInfinity ? z : 0; });
    const auto relax = [&](int i, int way) {
      const int row = i - way * _size;
      const float slanted = std::min(distances[row - 1], distances[row + 1]) + kSlantedStep;
      const float viaRow = std::min(distances[row] + kStraightStep, slanted);
      distances[i] = std::min(std::min(distances[i], viaRow), distances[i - way] + kStraightStep);
    };
    // The first sweep carries distances down and right, the second up and left. Both skip the
    // outer columns, whose slanted neighbours would wrap into another row.
    for (int y = 1; y < _size; ++y) {
      for (int x = 1; x < _size - 1; ++x) relax(y * _size + x, 1);
    }
    for (int y = _size - 2; y >= 0; --y) {
      for (int x = _size - 2; x > 0; --x) relax(y * _size + x, -1);
    }
    return distances;
  }

  int _size;
  std::vector<Rgb> _colors;
  std::vector<float> _depths;
};

}  // namespace

ModelIcon DrawModelIcon(const Model& model, int sizePixels) {
  // A size of zero or less still yields a one-pixel icon.
  const int samples = std::max(sizePixels, 1) * kSamplesAcrossPixel;
  const MeshData posed = Posed(model.Mesh(), model.icon, samples);
  SampleGrid grid(samples);
  for (auto corner = posed.vertices.begin(); corner != posed.vertices.end(); corner += 3) {
    grid.Fill(corner[0], corner[1], corner[2]);
  }
  grid.DrawCreases();
  return grid.Resolve();
}

}  // namespace Pelorix
