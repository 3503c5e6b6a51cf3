// One triangle over the whole picture, at the far plane.

#ifdef VERTEX

uniform mat4 uClipToDirection;
out vec3 vDirection;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    vDirection = (uClipToDirection * vec4(corner, 0.0, 1.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
in vec3 vDirection;
out vec4 outColor;

void main() {
    float height = normalize(vDirection).y;
    float near = max(1.0 - abs(height) * 1.7, 0.0);
    outColor = vec4(mix(height > 0.0 ? uZenith : uGround, uHorizon, near * near), 1.0);
}

#endif
