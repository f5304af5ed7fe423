in vec2 screen;
flat in vec2 lastPixel;
uniform sampler2D picture;
out vec4 pixel;

// On a software driver an exact texel costs a fifth of a filtered one.
vec3 texelAt(vec2 offset) {
    return texelFetch(picture, ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.0), lastPixel)), 0).rgb;
}

// Finds which way an edge runs, and blurs along it as far as there is one.
vec3 smoothed() {
    const vec3 brightness = vec3(0.35, 0.5, 0.15);
    vec3 left = texelAt(vec2(-1.0, 0.0)), right = texelAt(vec2(1.0, 0.0));
    vec3 below = texelAt(vec2(0.0, -1.0)), above = texelAt(vec2(0.0, 1.0));
    vec3 centre = texelAt(vec2(0.0));

    // How sharply the picture bends across each axis: a staircase bends most across the edge that it stands for.
    float acrossX = abs(dot(left + right - 2.0 * centre, brightness));
    float acrossY = abs(dot(below + above - 2.0 * centre, brightness));
    float slopeX = abs(dot(right - left, brightness)), slopeY = abs(dot(above - below, brightness));
    float level = clamp((acrossY + slopeY - acrossX - slopeX) * 12.0 + 0.5, 0.0, 1.0);
    vec2 along = level > 0.5 ? vec2(2.0, 0.0) : vec2(0.0, 2.0);
    vec3 near = mix(below + above, left + right, level);
    vec3 far = texelAt(along) + texelAt(-along);

    // A diagonal has no long runs to follow.
    float straightness = abs(level * 2.0 - 1.0);
    vec3 blurred = mix(centre * 0.44 + near * 0.28, centre * 0.3 + near * 0.22 + far * 0.13, straightness);
    return mix(centre, blurred, smoothstep(0.04, 0.16, max(acrossX, acrossY)));
}

void main() {
#if defined(STRETCHED)
    pixel = vec4(textureLod(picture, screen * 0.5 + 0.5, 0.0).rgb, 1.0);
#elif defined(SMOOTH_EDGES)
    pixel = vec4(smoothed(), 1.0);
#else
    pixel = vec4(texelAt(vec2(0.0)), 1.0);
#endif
}
