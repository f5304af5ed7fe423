#include "view.glsl"

#define VARYING in
#include "sky_varyings.glsl"

uniform sampler2D clouds;  // r: density; g: how lit
out vec4 pixel;

float starAt(vec3 direction) {
    vec2 place = direction.xz / (1.0 + direction.y) * 110.0;
    vec3 chance = fract(floor(place).xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float dot = max(1.0 - length(fract(place) - 0.2 - chance.xy * 0.6) * 6.5, 0.0);
    return dot * pow(chance.z, 14.0) * 1.9;
}

void main() {
    vec3 direction = normalize(toSky);
    vec3 color = skyColor(direction, SkyColors(skyHorizon.rgb, skyMiddle.rgb, skyZenith.rgb, skyHalo, skyTowardsDisc));
    float aboveHaze = smoothstep(0.015, 0.16, direction.y);

    // 0 at the disc's centre and 1 at its edge.
    float fromDisc = (1.0 - dot(direction, skyTowardsDisc)) / max(1.0 - skyDisc.a, 1e-9);
    color += skyHalo * 1.2 / (1.0 + fromDisc * 0.25);
    color = mix(color, skyDisc.rgb, (1.0 - smoothstep(0.85, 1.05, fromDisc)) * step(0.0, direction.y));
#ifdef STARS
    color += starAt(direction) * skyZenith.a * aboveHaze;
#endif

#ifdef CLOUDS
    vec2 onLayer = direction.xz / (max(direction.y, 0.0) + 0.22) * 0.27 + vec2(skyHorizon.a * 0.002, 0.0);
    vec2 cloud = textureLod(clouds, onLayer, 0.0).rg;
    float threshold = 0.82 - skyMiddle.a * 0.72;
    float cover = smoothstep(threshold, threshold + 0.13, cloud.r) * aboveHaze;
    color = mix(color, mix(skyCloudShade, skyCloudLight, cloud.g), cover * 0.92);
#endif
    pixel = vec4(color, 1.0);
}
