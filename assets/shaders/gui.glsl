// The immediate-mode GUI: coloured triangles in pixels from the top left, masked by the font atlas.

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 atlasPosition;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 uv;
out vec4 tint;

void main() {
    uv = atlasPosition;
    tint = color;
    gl_Position = vec4((2.0 * position / screenSize - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#else
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 fragment;

void main() {
    fragment = vec4(tint.rgb, 1.0) * tint.a * texture(atlas, uv).a;
}
#endif
