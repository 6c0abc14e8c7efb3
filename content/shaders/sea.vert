layout(location = 0) in vec2 aCorner;

uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform float uReach;

out vec2 vPlace;

void main() {
  vPlace = uEye.xz + aCorner * uReach;
  gl_Position = uWorldToClip * vec4(vPlace.x, 0.0, vPlace.y, 1.0);
}
