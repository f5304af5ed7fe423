#include "view.glsl"
#include "reflections.glsl"

#define VARYING in
#include "mesh_varyings.glsl"

uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
uniform vec4 options;  // w: additive, which only see-through variants without a texture read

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
    vec4 sampled = texture(image, texel.xy);
#ifdef BLENDED
    coverage = sampled.a;
#endif
    color = color * sampled.rgb + fromAir * coverage;
#endif

#ifdef GLOSSY
    float normalScale = inversesqrt(dot(faceNormal.xyz, faceNormal.xyz));
    float viewScale = inversesqrt(dot(toEye.xyz, toEye.xyz));
    vec3 normal = faceNormal.xyz * normalScale;
    vec3 view = toEye.xyz * viewScale;
    float facing = dot(normal, view);
    vec3 mirrored = 2.0 * facing * normal - view;
    // The mirrored direction's cosine to the sun, from what the vertices worked out, rather than the sun's uniform.
    float mirroredTowardsSun = 2.0 * facing * faceNormal.w * normalScale - toEye.w * viewScale;
    SkyColors sky = SkyColors(skyHorizon, skyMiddle, skyZenith, skyHalo, skyTowardsDisc);
    vec3 surroundings = mirroredLight(mirrored, mirroredBelow, sky);
    float grazing = 1.0 - min(abs(facing), 1.0);
    float sheen = sheenStrength * (0.09 + 0.7 * grazing * grazing * grazing * grazing);
    vec3 glint = glintTint * (sunGlint(mirroredTowardsSun) * sun);
    color = mix(color + metalTint * (surroundings * 0.9 + 0.14), surroundings * coverage, sheen) + glint * coverage;
#ifdef BLENDED
    // Glass hides what is behind it where it mirrors.
    opacity += (1.0 - opacity) * min(sheen + glint.g, 1.0) * min(opacity * 8.0, 1.0);
#endif
#endif

#ifdef BLENDED
    // What is added leaves what is under it as it was.
#ifdef TEXTURED
    coverage *= texel.z;
#else
    coverage *= 1.0 - options.w;
#endif
#endif
    pixel = vec4(color, coverage) * opacity;
}
