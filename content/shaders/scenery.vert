#include "model_vertex.glsl"

uniform vec3 uEye;
uniform vec4 uInSight;  // What scenery must not hide, and the radius to keep clear round it.

out vec3 vColor;
out vec3 vPeephole;  // Across the line of sight, in radii; and along it, towards the eye.

void main() {
  vec3 position = SwayedPosition();
  gl_Position = uWorldToClip * vec4(position, 1.0);
  vColor = LitColor();

  vec3 sight = normalize(uEye - uInSight.xyz);
  vec3 across = normalize(cross(sight, vec3(0.0, 1.0, 0.001)));
  vec3 away = position - uInSight.xyz;
  vPeephole = vec3(vec2(dot(away, across), dot(away, cross(sight, across))) / uInSight.w, dot(away, sight));
}
