#include "view.glsl"
#include "lighting.glsl"

in vec3 worldPosition;
in vec3 worldNormal;
in vec4 albedo;
in vec3 surface;  // gloss, metal, glow
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D image;
#endif

uniform vec4 emission;
uniform vec4 options;  // glow, edge fade, fog, additive
uniform float backdrop;

out vec4 pixel;

void main() {
    vec4 base = albedo;
#ifdef TEXTURED
    vec4 sampled = texture(image, texel);
    base *= vec4(sampled.rgb / max(sampled.a, 0.004), sampled.a);
#endif
    float distance = length(worldPosition);
    vec3 view = worldPosition / distance;
    vec3 normal = normalize(worldNormal);
    float facing = dot(normal, -view);
    vec3 color = base.rgb;

#ifdef LIT
    if (!gl_FrontFacing) normal = -normal;
    float sun = sunShare(worldPosition, normal);
    color *= diffuseLight(worldPosition, normal, sun);
#ifdef GLOSSY
    vec3 mirrored = reflect(view, normal);
    vec3 surroundings = mirroredLight(mirrored);
    float grazing = 1.0 - min(abs(facing), 1.0);
    float sheen = surface.x * (0.09 + 0.7 * grazing * grazing * grazing * grazing);
    vec3 glint = sunGlint(mirrored) * sun * max(surface.x, surface.y);
    color = mix(color, base.rgb * (surroundings * 0.9 + 0.14), surface.y);
    color = mix(color, surroundings, sheen) + glint;
    // Glass hides what is behind it where it mirrors.
    base.a += (1.0 - base.a) * min(sheen + glint.g, 1.0) * min(base.a * 8.0, 1.0);
#endif
    float glow = surface.z * options.x;
    color = mix(color, base.rgb * max(glow, 1.0) + max(glow - 1.0, 0.0) * 0.15, min(glow, 1.0));
#endif
    color += emission.rgb;

    float fog = clamp((distance - fogRange.x) * fogRange.y, 0.0, 1.0) * options.z;
    fog *= 2.0 - fog;
    float solid = 1.0 - smoothstep(fogRange.z, fogRange.w, distance) * options.z;
#ifdef BLENDED
    float rim = 1.0 - min(abs(facing), 1.0);
    float alpha = base.a * solid * mix(1.0, options.y > 0.0 ? rim * rim : facing * facing, abs(options.y));
    // Added light fades out in fog; anything else fades into it.
    color = mix(color, skyColor(view) * (1.0 - options.w), fog);
    pixel = vec4(color * alpha, alpha * (1.0 - options.w));
#else
    pixel = vec4(mix(color, skyColor(view), mix(fog, 1.0 - albedo.a, backdrop)), 1.0) * solid;
#endif
}
