// What a mirror shows in a direction: sky, ground, and in a showroom long lights overhead and along the walls.
// `ground` is mirroredGround, whose alpha is the ceiling lights'.
vec3 mirroredLight(vec3 direction, vec4 ground, SkyColors sky) {
    vec3 color = mix(ground.rgb, skyColor(direction, sky), smoothstep(-0.04, 0.06, direction.y));
    vec2 onCeiling = direction.xz / max(direction.y, 0.05);
    float fromStrip = abs(abs(abs(onCeiling.x) - 1.1) - 0.65);
    float strips = (1.0 - smoothstep(0.12, 0.24, fromStrip)) * (1.0 - smoothstep(2.5, 5.0, abs(onCeiling.y)));
    float band = 1.0 - smoothstep(0.03, 0.09, abs(direction.y - 0.17));
    return color + (strips * 2.6 * step(0.05, direction.y) + band * 0.7) * ground.a;
}

// How much of the sun's light a mirror shows in a direction, given as its cosine to the sun.
float sunGlint(float towardsSun) {
    float away = max(1.0 - towardsSun, 0.0);
    return exp2(-away * 260.0) * 1.3 + exp2(-away * 22.0) * 0.16;
}
