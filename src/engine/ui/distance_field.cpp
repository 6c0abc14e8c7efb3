/*
 * Measures for each fine texel how far the nearest ink and the nearest paper are, then averages
 * blocks of fine texels into one signed distance per result texel. The exact squared distances
 * come from two runs of a one-dimensional transform, first down the columns and then along the
 * rows of that result.
 */
#include "engine/ui/distance_field.h"

namespace Pelorix {
namespace {

// Finite, because Crossing subtracts two such values and infinity minus infinity would be NaN.
constexpr float kFar = 1e12f;

// Replaces each value of one row or column by the least (value + squared distance) along it: the lower
// envelope of one parabola per sample.
class LineTransform {
 public:
  explicit LineTransform(int maxCount) : _values(maxCount), _starts(maxCount + 1), _apexes(maxCount) {}

  void Apply(float* line, int stride, int count) {
    for (int i = 0; i < count; ++i) _values[i] = line[i * stride];
    int top = 0;
    _apexes[0] = 0;
    // No crossing lies at or before minus infinity, so the loop that drops hidden parabolas stops
    // at the first one.
    _starts[0] = -kInfinity;
    for (int i = 1; i < count; ++i) {
      float start = Crossing(_apexes[top], i);
      while (start <= _starts[top]) start = Crossing(_apexes[--top], i);
      _apexes[++top] = i;
      _starts[top] = start;
    }
    _starts[top + 1] = kInfinity;
    for (int i = 0, parabola = 0; i < count; ++i) {
      while (_starts[parabola + 1] < float(i)) ++parabola;
      int apex = _apexes[parabola];
      line[i * stride] = _values[apex] + float((i - apex) * (i - apex));
    }
  }

 private:
  // Where parabola b gets below parabola a, for a < b. Equal values meet halfway: a = 2 and b = 6
  // give (36 - 4) / 8 = 4.
  float Crossing(int a, int b) const {
    return (_values[b] - _values[a] + float(b * b - a * a)) / float(2 * (b - a));
  }

  std::vector<float> _values;
  std::vector<float> _starts;
  std::vector<int> _apexes;
};

std::vector<float> SquaredDistancesTo(bool ink, const std::vector<uint8_t>& coverage, glm::ivec2 size) {
  std::vector<float> grid(coverage.size());
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = (coverage[i] >= 128) == ink ? 0 : kFar;
  LineTransform transform(std::max(size.x, size.y));
  for (int x = 0; x < size.x; ++x) transform.Apply(&grid[x], size.x, size.y);
  for (int y = 0; y < size.y; ++y) transform.Apply(&grid[size_t(y) * size.x], 1, size.x);
  return grid;
}

}  // namespace

std::vector<uint8_t> DistanceField(const std::vector<uint8_t>& coverage, glm::ivec2 size, int oversampling,
                                   float spread) {
  glm::ivec2 fine = size * oversampling;
  std::vector<float> toInk = SquaredDistancesTo(true, coverage, fine);
  std::vector<float> toPaper = SquaredDistancesTo(false, coverage, fine);

  std::vector<float> sums(size_t(size.x) * size.y);
  for (int y = 0; y < fine.y; ++y) {
    for (int x = 0; x < fine.x; ++x) {
      size_t i = size_t(y) * fine.x + x;
      // Distances run between texel centres, and the edge lies half a texel short of the other
      // kind: ink right beside paper is 1 - 0.5 = 0.5 inside.
      float inside = toInk[i] == 0 ? std::sqrt(toPaper[i]) - 0.5f : 0.5f - std::sqrt(toInk[i]);
      // On the edge itself the coverage knows better than the whole-texel distance.
      if (coverage[i] != 0 && coverage[i] != 255) inside = float(coverage[i]) / 255 - 0.5f;
      sums[size_t(y / oversampling) * size.x + x / oversampling] += inside;
    }
  }

  // Two factors of oversampling average the block, and the third turns fine texels into result
  // texels. With 3 and a spread of 12, nine samples of 18 sum to 162, and 162 / 648 = 0.25 gives a
  // byte of 191.
  float toUnit = 1 / (float(oversampling * oversampling * oversampling) * spread * 2);
  std::vector<uint8_t> field(sums.size());
  for (size_t i = 0; i < sums.size(); ++i) field[i] = uint8_t(Clamp01(0.5f + sums[i] * toUnit) * 255 + 0.5f);
  return field;
}

}  // namespace Pelorix
