#include "ground.glsl"

in vec3 vColor;
in vec3 vPosition;
out vec4 oColor;

const vec3 kWetSand = vec3(0.93, 0.89, 0.8);

void main() {
  float shore = ShoreDistance(vPosition.xz);
  vec4 swell = Swell(vPosition.xz);
  float edge = WaterEdge(swell);
  vec3 dry = vColor * mix(vec3(1.0), kWetSand, Edge(-0.62 - 0.3 * swell.g, 0.12, shore));
  vec3 water = mix(Wash(shore), uFoamColor.rgb, EdgeFoam(shore, edge, swell));
  float covered = Edge(edge, 0.03, shore);
  oColor = vec4(mix(dry, water, covered) * Daylight(vPosition, mix(kLandShade, kWaterShade, covered)), 1.0);
}
