// One instance is one particle: a quad given by its centre and two half axes.

#ifdef VERTEX
layout(location = 0) in vec3 centre;
layout(location = 1) in vec3 right;
layout(location = 2) in vec3 up;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 cell;
uniform mat4 viewProjection;
uniform float cellSize;
out vec2 uv;
flat out vec4 tint;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    uv = (cell + corner) * cellSize;
    tint = color;
    gl_Position = viewProjection * vec4(centre + right * (2.0 * corner.x - 1.0) + up * (1.0 - 2.0 * corner.y), 1.0);
}
#else
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
out vec4 fragment;

void main() {
    fragment = texture(atlas, uv) * tint;
}
#endif
