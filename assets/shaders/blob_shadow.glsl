// A soft disc, drawn as a strip of four corners.

#ifdef VERTEX

uniform mat4 uToClip;
uniform vec3 uEye;
// The centre and the radius.
uniform vec4 uDisc;
out vec2 vCorner;

void main() {
    vCorner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vec3 position = uDisc.xyz + vec3(vCorner.x, 0.0, vCorner.y) * uDisc.w;
    // Sliding toward the eye lifts it clear of mats and kerbs without moving it in the picture.
    position += normalize(uEye - position) * uDisc.w * 0.25;
    gl_Position = uToClip * vec4(position, 1.0);
}

#else

uniform float uOpacity;
in vec2 vCorner;
out vec4 outColor;

void main() {
    outColor = vec4(0.10, 0.10, 0.30, 1.0) * uOpacity * (1.0 - smoothstep(0.3, 1.0, dot(vCorner, vCorner)));
}

#endif
