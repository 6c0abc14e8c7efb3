layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 look;

uniform mat4 toClip;

out vec2 atlasUv;
out vec4 tint;
flat out vec3 gainBiasGrey;

void main() {
  atlasUv = uv;
  tint = color;
  gainBiasGrey = look;
  gl_Position = toClip * vec4(position, 1.0);
}
