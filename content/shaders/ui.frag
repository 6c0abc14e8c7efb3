uniform sampler2D atlas;

in highp vec2 atlasUv;
in vec4 tint;
flat in highp vec3 gainBiasGrey;

out vec4 result;

// One formula serves both: a picture has gain 1 and bias 0, and a glyph's distance field is steepened into
// an edge one pixel wide.
void main() {
  vec4 color = clamp(texture(atlas, atlasUv) * gainBiasGrey.x + gainBiasGrey.y, 0.0, 1.0) * tint;
  vec3 grey = dot(color.rgb, vec3(0.28, 0.58, 0.14)) * vec3(0.98, 1.05, 1.18);
  result = vec4(mix(color.rgb, min(grey, color.a), gainBiasGrey.z), color.a);
}
