#include "ground.glsl"

uniform vec4 uMiddleColor;
uniform vec4 uDeepColor;
uniform vec4 uHorizonColor;
uniform vec3 uEye;
uniform float uReach;

in vec2 vPlace;
out vec4 oColor;

vec3 WaterColor(float shore, vec4 swell) {
  // Half smooth and half in shelves, like a painted chart.
  float depth = shore + (swell.r - 0.5) * min(shore, 3.0) * 0.7;
  float middle = 0.7 * smoothstep(0.8, 5.0, depth) + 0.3 * Edge(2.6, 0.25, depth);
  float deep = 0.5 * smoothstep(3.5, 9.0, depth) + 0.12 * Edge(5.6, 0.3, depth);
  return mix(mix(Wash(shore), uMiddleColor.rgb, middle), uDeepColor.rgb, deep);
}

// A line of foam that rolls in and breaks just as the next rush up the beach begins.
float Breaker(float shore, vec4 swell) {
  float age = WaveAge(swell);
  float width = 0.2 * age * (swell.a + 0.45 * age) - 0.025;
  float line = 1.0 - Edge(width, 0.04, abs(shore - 1.9 * (1.0 - age)));
  return line * smoothstep(0.1, 0.5, age) * (1.0 - smoothstep(0.9, 1.0, age));
}

// One little white crest to each cell of a staggered grid. It swells, drifts and dies away in its own time.
float Crest(vec2 place) {
  vec2 grid = place / vec2(2.9, 2.1);
  grid.x += floor(grid.y) * 0.37;
  vec2 chance = fract(floor(grid) * vec2(0.7548, 0.5698) + floor(grid.yx) * vec2(0.3183, 0.4142));
  chance = fract(chance * chance.yx * 37.0 + chance);
  float age = fract(uTime * 0.16 + chance.x + chance.y * 3.0);
  vec2 local = (fract(grid) - 0.3 - 0.4 * chance) * vec2(2.9, 2.1) + vec2(0.0, age * 0.5 - 0.25);
  float swelling = 1.0 - abs(age - 0.5) * 2.8;
  float scallop = fract(local.x * 2.0) - 0.5;
  float width = 0.062 * swelling - 0.17 * local.x * local.x - 0.015;
  return 1.0 - Edge(width, 0.03, abs(local.y + 0.5 * scallop * scallop));
}

void main() {
  vec4 swell = Swell(vPlace);
  vec4 chop = texture(uRipples, vPlace * vec2(0.075, 0.1) + swell.ga * vec2(0.09, 0.06) - uTime * vec2(0.011, 0.004));
  float shore = ShoreDistance(vPlace);
  float range = distance(vPlace, uEye.xz) / uReach;
  float detail = 1.0 - smoothstep(0.15, 0.5, range);

  vec3 color = WaterColor(shore, swell);
  color += Edge(0.52, 0.05, chop.r) * vec3(0.012, 0.03, 0.028) * detail;
  float net = 1.0 - Edge(0.04 + 0.1 * swell.g, 0.06, chop.b);
  float netStrength = mix(0.34, 0.06, smoothstep(1.0, 7.0, shore)) * smoothstep(0.2, 0.7, swell.g);
  color = mix(color, vec3(0.8, 1.0, 1.0), net * netStrength * detail);

  float crest = Crest(vPlace) * smoothstep(2.5, 4.5, shore) * 0.75 * detail;
  float foam = max(EdgeFoam(shore, WaterEdge(swell), swell), max(Breaker(shore, swell), crest) * 0.85);
  color = mix(color, uFoamColor.rgb, foam) * Daylight(vec3(vPlace.x, 0.0, vPlace.y), kWaterShade);
  oColor = vec4(mix(color, uHorizonColor.rgb, smoothstep(0.35, 1.0, range)), 1.0);
}
