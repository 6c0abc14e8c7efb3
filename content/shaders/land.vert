#include "model_vertex.glsl"

out vec3 vColor;
out vec3 vPosition;

void main() {
  gl_Position = uWorldToClip * vec4(aPosition.xyz, 1.0);
  vColor = LitColor();
  vPosition = aPosition.xyz;
}
