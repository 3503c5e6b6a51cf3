// Every mesh. One of UNLIT, SCENERY, FIGURE and OUTLINE is defined, and perhaps FOG.
// Colours leave premultiplied by their alpha.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

#ifndef OUTLINE
VARYING vec4 vColor;
#endif
#ifdef SCENERY
VARYING float vSun;
#endif
#ifdef FIGURE
// In the camera's axes.
VARYING vec3 vNormal;
#endif

uniform vec3 uToSun;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

uniform mat4 uToClip;
uniform mat4 uNormalMatrix;
uniform vec4 uColor;
uniform float uFlush;
uniform vec3 uEye;
uniform float uOutlineWidth;

void main() {
#ifdef OUTLINE
    // Pushed back as well as out, so that shallow creases get no line and only real overlaps do.
    vec3 edge = aPosition + (aNormal + normalize(aPosition - uEye) * 2.5) * uOutlineWidth;
    gl_Position = uToClip * vec4(edge, 1.0);
#else
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = aColor * uColor;
    vColor.rgb = mix(vColor.rgb, vColor.rgb * vec3(0.6, 0.1, 0.1) + vec3(0.4, 0.04, 0.04), uFlush);
#endif
#ifdef SCENERY
    vSun = dot(normalize(mat3(uNormalMatrix) * aNormal), uToSun);
#endif
#ifdef FIGURE
    vNormal = mat3(uNormalMatrix) * aNormal;
#endif
}

#else

uniform vec3 uSun;
uniform vec3 uAmbient;
// The colour to flash, and how far.
uniform vec4 uFlash;
uniform vec3 uFogColor;
// The density of exponential fog, then the start and the slope of linear fog.
uniform vec3 uFogCurve;
// 0 adds to what is behind, 1 covers it.
uniform float uCover;

out vec4 outColor;

const vec3 kInk = vec3(0.137, 0.125, 0.290);

float Band(float edge, float softness, float value) {
    return clamp((value - edge) / softness + 0.5, 0.0, 1.0);
}

// Shade deepens a colour's own hue as it darkens it; plain multiplication turns skin and sand grey.
vec3 Lit(vec3 color, float light) {
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
    return color * mix(uAmbient * (0.72 + 0.42 * hue), uSun, light);
}

void main() {
#ifdef OUTLINE
    vec4 color = vec4(kInk, 1.0);
#else
    vec4 color = vColor;
#endif

#ifdef SCENERY
    color.rgb = Lit(color.rgb, 0.55 * Band(0.05, 0.14, vSun) + 0.33 * Band(0.55, 0.14, vSun) + 0.14 * vSun);
#endif

#ifdef FIGURE
    vec3 normal = normalize(vNormal);
    float sun = dot(normal, uToSun);
    // The slope under the bands keeps muscles round where a band alone would flatten them.
    float light = 0.42 * Band(0.12, 0.12, sun) + 0.36 * Band(0.58, 0.12, sun) + 0.25 * sun;
    float gloss = 0.07 * Band(0.95, 0.04, sun);
    float rim = Band(0.80, 0.14, dot(normal, vec3(0.72, 0.42, 0.55)) + 0.45);
    rim *= Band(-0.5, 0.2, normal.z);
    color.rgb = Lit(color.rgb, light) + uSun * (gloss + rim * (0.08 + 0.2 * color.rgb));
#endif

#ifndef OUTLINE
    color.rgb = mix(color.rgb, uFlash.rgb, uFlash.a);
#endif
#ifdef FOG
    float depth = 1.0 / gl_FragCoord.w;
    float left = exp(-uFogCurve.x * depth) * clamp(1.0 - (depth - uFogCurve.y) * uFogCurve.z, 0.0, 1.0);
    color.rgb = mix(uFogColor * uCover, color.rgb, left);
#endif
    outColor = vec4(color.rgb * color.a, color.a * uCover);
}

#endif
