#include "view.glsl"

in vec2 screen;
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
    vec3 direction = normalize((screenToDirection * vec4(screen, 1.0, 1.0)).xyz);
    vec3 color = skyColor(direction);
    float aboveHaze = smoothstep(0.015, 0.16, direction.y);

    // 0 at the disc's centre and 1 at its edge.
    float fromDisc = (1.0 - dot(direction, discDirection.xyz)) / max(1.0 - disc.a, 1e-9);
    color += halo.rgb * 1.2 / (1.0 + fromDisc * 0.25);
    color = mix(color, disc.rgb, (1.0 - smoothstep(0.85, 1.05, fromDisc)) * step(0.0, direction.y));
#ifdef STARS
    color += starAt(direction) * zenith.a * aboveHaze;
#endif

#ifdef CLOUDS
    vec2 onLayer = direction.xz / (max(direction.y, 0.0) + 0.22) * 0.27 + vec2(horizon.a * 0.002, 0.0);
    vec2 cloud = textureLod(clouds, onLayer, 0.0).rg;
    float threshold = 0.82 - middle.a * 0.72;
    float cover = smoothstep(threshold, threshold + 0.13, cloud.r) * aboveHaze;
    color = mix(color, mix(cloudShade.rgb, cloudLight.rgb, cloud.g), cover * 0.92);
#endif
    pixel = vec4(color, 1.0);
}
