#include "view.glsl"
#include "reflections.glsl"

#define VARYING in
#include "mesh_varyings.glsl"

uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
uniform vec4 options;  // w: additive

out vec4 pixel;

void main() {
    vec3 color = shade.rgb;
    float opacity = shade.a;
    float coverage = 1.0;
    float sun = 1.0;

#ifdef SHADOWS
    vec2 fromCentre = abs(onShadowMap.xy - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 12.0, 0.0, 1.0);
    sun -= (1.0 - textureLod(shadowMap, onShadowMap, 0.0)) * inside * sunLight.a;
    color += fromSun * sun;
#endif

#ifdef TEXTURED
    vec4 sampled = texture(image, texel);
#ifdef BLENDED
    coverage = sampled.a;
#endif
    color = color * sampled.rgb + fromAir * coverage;
#endif

#ifdef GLOSSY
    vec3 normal = normalize(faceNormal);
    vec3 view = normalize(toEye);
    vec3 mirrored = reflect(-view, normal);
    SkyColors sky = SkyColors(skyHorizon, skyMiddle, skyZenith, skyHalo, skyTowardsDisc);
    vec3 surroundings = mirroredLight(mirrored, mirroredBelow, sky);
    float grazing = 1.0 - min(abs(dot(normal, view)), 1.0);
    float sheen = sheenStrength * (0.09 + 0.7 * grazing * grazing * grazing * grazing);
    vec3 glint = glintTint * (sunGlint(mirrored) * sun);
    color = mix(color + metalTint * (surroundings * 0.9 + 0.14), surroundings * coverage, sheen) + glint * coverage;
#ifdef BLENDED
    // Glass hides what is behind it where it mirrors.
    opacity += (1.0 - opacity) * min(sheen + glint.g, 1.0) * min(opacity * 8.0, 1.0);
#endif
#endif

    pixel = vec4(color, coverage * (1.0 - options.w)) * opacity;
}
