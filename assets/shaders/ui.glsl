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

// The glyph atlas: its size, and the distances in texels that 0 and 1 stand for in red and in green.
const float kAtlasSize = 2048.0;
const vec2 kFarRange = vec2(28.0, -4.0);
const vec2 kNearRange = vec2(8.0, -8.0);

in vec2 vUv;
flat in vec4 vColor;
// For a sprite, how grey it is; for a glyph, how many texels it is fattened by.
flat in float vShade;

out vec4 fragColor;

void main() {
#if defined(SPRITE)
    vec4 color = texture(uTexture, vUv) * vColor;
    fragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vShade), color.a);
#elif defined(GLYPH)
    vec4 uvPerPixel = vec4(dFdx(vUv), dFdy(vUv));
    // In very small text the ramp must still end within the distances that the atlas holds.
    float pixelsPerTexel = max(inversesqrt(0.5 * dot(uvPerPixel, uvPerPixel)) / kAtlasSize, 0.5 / kNearRange.x);
    vec2 field = texture(uTexture, vUv).rg;
    float outside = vShade > 0.0 ? mix(kFarRange.x, kFarRange.y, field.r) - vShade
                                 : mix(kNearRange.x, kNearRange.y, field.g);
    fragColor = vColor * clamp(0.5 - outside * pixelsPerTexel, 0.0, 1.0);
#else
    fragColor = vColor;
#endif
}

#endif
