// What land and sea share, so that a wave runs unbroken from one onto the other. See GroundMaps.
uniform sampler2D uShore;
uniform sampler2D uShadows;
uniform sampler2D uRipples;
uniform vec4 uMapArea;  // Corner, and one over the size.
uniform vec2 uShadowSlant;
uniform vec4 uShallowColor;
uniform vec4 uFoamColor;
uniform float uTime;

const vec3 kLandShade = vec3(0.77, 0.78, 0.87);
const vec3 kWaterShade = vec3(0.68, 0.84, 0.91);
const float kWavesPerSecond = 0.2;

vec2 MapPlace(vec2 place) { return (place - uMapArea.xy) * uMapArea.zw; }

// Positive out to sea.
float ShoreDistance(vec2 place) { return texture(uShore, MapPlace(place)).r; }

vec3 Daylight(vec3 position, vec3 shade) {
  return mix(shade, vec3(1.0), texture(uShadows, MapPlace(position.xz + uShadowSlant * position.y)).r);
}

vec4 Swell(vec2 place) { return texture(uRipples, place * 0.045 + uTime * vec2(0.004, 0.007)); }

// Goes from 0 to 1 between one wave and the next, earlier on some stretches of shore than on others.
float WaveAge(vec4 swell) { return fract(uTime * kWavesPerSecond + swell.r * 0.55); }

// A step from 0 to 1 at `at`, just soft enough to show no stairs.
float Edge(float at, float softness, float value) { return clamp((value - at) / softness + 0.5, 0.0, 1.0); }

// The shore distance that the water has run up to: a quick rush, then a slow retreat.
float WaterEdge(vec4 swell) {
  float age = WaveAge(swell);
  float rush = smoothstep(0.0, 0.3, age) * (1.0 - smoothstep(0.3, 1.0, age));
  return -0.06 - 0.42 * rush - 0.12 * swell.a;
}

// The white band behind the water's edge.
float EdgeFoam(float shore, float edge, vec4 swell) {
  return 1.0 - Edge(edge * 0.75 + 0.2 * swell.g + 0.3 * swell.b, 0.04, shore);
}

// The last inches of water, with the sand showing through.
vec3 Wash(float shore) { return mix(vec3(0.74, 0.95, 0.84), uShallowColor.rgb, smoothstep(-0.3, 1.5, shore)); }
