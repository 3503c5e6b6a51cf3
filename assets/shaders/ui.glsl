// The interface. With neither SPRITE nor GLYPH it draws flat colour. All colours are premultiplied.

#ifdef VERTEX

uniform mat4 uToClip;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShade;

out vec2 vUv;
flat out vec4 vColor;
flat out float vShade;

void main() {
    vUv = aUv;
    vColor = aColor;
    vShade = aShade;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uTexture;
// How much a distance field's value changes across one whole unit of uv.
uniform float uFieldSlope;

in vec2 vUv;
flat in vec4 vColor;
// For a sprite, how grey it is; for a glyph, the value of the field along its edge.
flat in float vShade;

out vec4 fragColor;

void main() {
#if defined(SPRITE)
    vec4 color = texture(uTexture, vUv) * vColor;
    fragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vShade), color.a);
#elif defined(GLYPH)
    vec4 uvPerPixel = vec4(dFdx(vUv), dFdy(vUv));
    float pixelsPerValue = inversesqrt(0.5 * dot(uvPerPixel, uvPerPixel)) / uFieldSlope;
    fragColor = vColor * clamp((texture(uTexture, vUv).r - vShade) * pixelsPerValue + 0.5, 0.0, 1.0);
#else
    fragColor = vColor;
#endif
}

#endif
