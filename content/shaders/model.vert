#include "model_vertex.glsl"

out vec4 vColor;
out vec2 vStripes;

void main() {
  gl_Position = uWorldToClip * vec4(SwayedPosition(), 1.0);
  vColor = vec4(LitColor(), aColor.a);
  vStripes = vec2(aPosition.w, aEffects.z);
}
