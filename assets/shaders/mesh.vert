#include "view.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // gloss, metal, glow, paint
#ifdef INSTANCED
layout(location = 5) in mat4 instance;
#endif

uniform mat4 model;
uniform vec4 tint;
uniform vec4 emission;
uniform vec4 options;  // glow, edge fade, fog, additive
uniform vec3 traits;   // the paint's metal, double-sided, backdrop
uniform vec2 uvOffset;

#define VARYING out
#include "mesh_varyings.glsl"

// A software driver spends its time on pixels, so all the light that is smooth over a triangle is worked out here.
void main() {
#ifdef INSTANCED
    mat4 toWorld = model * instance;
#else
    mat4 toWorld = model;
#endif
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    float beyond = max(place.z - bend.z, 0.0);
    gl_Position = viewProjection * vec4(place.xy + bend.xy * beyond * beyond, place.z, 1.0);

    float distance = length(place);
    vec3 view = place / distance;
    vec3 outwards = mat3(toWorld) * normal;
    outwards *= inversesqrt(max(dot(outwards, outwards), 1e-12));
    float facing = dot(outwards, -view);
    if (traits.y > 0.0 && facing < 0.0) outwards = -outwards;

    vec4 albedo = color * vec4(mix(vec3(1.0), tint.rgb, finish.a), tint.a);
    float fog = clamp((distance - fogRange.x) * fogRange.y, 0.0, 1.0) * options.z;
    fog = mix(fog * (2.0 - fog), 1.0 - albedo.a, traits.z);
    float clear = 1.0 - fog;
    float opacity = 1.0 - smoothstep(fogRange.z, fogRange.w, distance) * options.z;
#ifdef BLENDED
    float rim = 1.0 - min(abs(facing), 1.0);
    opacity *= albedo.a * mix(1.0, options.y > 0.0 ? rim * rim : facing * facing, abs(options.y));
#endif

    // Added light fades out in fog; anything else fades into it.
    vec3 air = skyColor(view) * fog * (1.0 - options.w) + emission.rgb * clear;
    vec3 own = albedo.rgb * clear;
    vec3 sunlit = vec3(0.0);
#ifdef LIT
    float glow = finish.b * options.x;
    float dull = 1.0 - min(glow, 1.0);
#ifdef GLOSSY
    float metal = min(finish.g + traits.x * finish.a, 1.0);
    toEye = vec4(-place, dot(-place, sunDirection.xyz));
    faceNormal = vec4(outwards, dot(outwards, sunDirection.xyz));
    metalTint = own * metal * dull;
    sheenStrength = finish.r * dull * clear;
    glintTint = sunLight.rgb * (max(finish.r, metal) * dull * clear);
    dull *= 1.0 - metal;
    mirroredBelow = mirroredGround;
    SkyColors sky = viewSky();
    skyHorizon = sky.horizon;
    skyMiddle = sky.middle;
    skyZenith = sky.zenith;
    skyHalo = sky.halo;
    skyTowardsDisc = sky.towardsDisc;
#endif
    sunlit = own * dull * sunLight.rgb * max(dot(outwards, sunDirection.xyz), 0.0);
    own *= mix(groundLight.rgb, skyLight.rgb, outwards.y * 0.5 + 0.5) * dull + glow;
    air += max(glow - 1.0, 0.0) * 0.15 * clear;
#endif

#ifdef SHADOWS
    // Looking a little off the surface keeps it from shading itself.
    onShadowMap = (toShadowMap * vec4(place + outwards * sunDirection.w * 1.5, 1.0)).xyz;
    fromSun = sunlit;
#else
    own += sunlit;
#endif
#ifdef TEXTURED
    texel = vec3(uv + uvOffset, 1.0 - options.w);
    fromAir = air;
#else
    own += air;
#endif
    shade = vec4(own, opacity);
}
