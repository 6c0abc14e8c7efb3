#include "model_vertex.glsl"

out vec4 vColor;
out vec2 vStripes;

void main() {
  vec3 position = aPosition.xyz;
  float gust = uTime * 1.5 + position.x * 0.45 + position.z * 0.3;
  position += aEffects.y * aEffects.y * vec3(0.12 * sin(gust), 0.04 * sin(gust * 2.0), 0.07 * cos(gust * 0.7));
  gl_Position = uWorldToClip * vec4(position, 1.0);
  vColor = vec4(LitColor(), aColor.a);
  vStripes = vec2(aPosition.w, aEffects.z);
}
