in vec3 vColor;
in vec3 vPeephole;
out vec4 oColor;

// Thins out, pixel by pixel, where it would hide what the camera keeps in sight.
void main() {
  float clear = (1.0 - smoothstep(0.5, 1.0, dot(vPeephole.xy, vPeephole.xy))) * smoothstep(1.3, 1.7, vPeephole.z);
  float grain = fract(dot(floor(gl_FragCoord.xy), vec2(0.5, 0.25)) + 0.125);
  if (clear * 0.8 > grain) discard;
  oColor = vec4(vColor, 1.0);
}
