// What every draw of one view shares. Positions are relative to the camera. Mirrors ViewBlock in view_block.h.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 screenToDirection;
    mat4 toShadowMap;
    vec4 zenith;          // a: stars
    vec4 middle;          // a: cloud cover
    vec4 horizon;         // a: seconds
    vec4 disc;            // a: cosine of its radius
    vec4 discDirection;
    vec4 halo;
    vec4 cloudLight;
    vec4 cloudShade;
    vec4 sunDirection;    // w: a shadow texel's width in metres
    vec4 sunLight;        // a: shadow strength
    vec4 skyLight;
    vec4 groundLight;
    vec4 mirroredGround;  // a: ceiling lights
    vec4 fogRange;        // start, 1 / length; where things begin and end to dissolve
    vec4 bend;            // sideways, up, start
};

// The colours of the sky that are the same in every direction. On a software driver a pixel reads a uniform far more
// slowly than what the vertices handed it, so the pixels of a view are given these by their vertices, unchanged.
struct SkyColors {
    vec3 horizon;
    vec3 middle;
    vec3 zenith;
    vec3 halo;
    vec3 towardsDisc;
};

SkyColors viewSky() {
    return SkyColors(horizon.rgb, middle.rgb, zenith.rgb, halo.rgb, discDirection.xyz);
}

// The sky without its disc, clouds and stars. It is also the fog, so that what is far melts into it.
vec3 skyColor(vec3 direction, SkyColors sky) {
    float low = clamp(direction.y * 4.0, 0.0, 1.0);
    float high = clamp(direction.y * 2.4 - 0.45, 0.0, 1.0);
    vec3 color = mix(mix(sky.horizon, sky.middle, low * (2.0 - low)), sky.zenith, high * high * (3.0 - 2.0 * high));
    float near = max(dot(direction, sky.towardsDisc), 0.0);
    near *= near;
    near *= near;
    near *= near;
    return color + sky.halo * near * near;
}

vec3 skyColor(vec3 direction) {
    return skyColor(direction, viewSky());
}
