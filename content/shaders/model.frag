in vec4 vColor;
in vec2 vStripes;  // Phase, strength.
out vec4 oColor;

void main() {
  float band = smoothstep(0.22, 0.28, abs(fract(vStripes.x) - 0.5));
  oColor = vec4(mix(vColor.rgb, vec3(1.0), band * vStripes.y), vColor.a);
}
