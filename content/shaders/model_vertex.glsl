// A vertex of a ModelBatch, already in world space, and the light that falls on it.
layout(location = 0) in vec4 aPosition;  // w: the phase of the stripes.
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEffects;  // Glow, sway, stripes.

uniform mat4 uWorldToClip;
uniform vec3 uTowardsEye;
uniform vec3 uTowardsSun;
uniform vec4 uSunColor;
uniform vec4 uSkyColor;
uniform vec4 uBounceColor;
uniform float uTime;

vec3 SwayedPosition() {
  float gust = uTime * 1.5 + aPosition.x * 0.45 + aPosition.z * 0.3;
  return aPosition.xyz + aEffects.y * aEffects.y * vec3(0.12 * sin(gust), 0.04 * sin(gust * 2.0), 0.07 * cos(gust * 0.7));
}

vec3 LitColor() {
  vec3 ambient = mix(uBounceColor.rgb, uSkyColor.rgb, aNormal.y * 0.5 + 0.5);
  // The sun wraps a little round the sides, and a fill from the eye keeps faces bright under their hats.
  float sun = max(dot(aNormal, uTowardsSun) * 0.85 + 0.15, 0.0);
  float fill = 0.3 * max(dot(aNormal, uTowardsEye), 0.0) * (1.0 - max(aNormal.y, 0.0));
  return aColor.rgb * mix(ambient + uSunColor.rgb * sun + fill, vec3(1.0), aEffects.x);
}
