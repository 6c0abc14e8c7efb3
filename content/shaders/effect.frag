uniform sampler2D uAtlas;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() { oColor = texture(uAtlas, vUv) * vColor; }
