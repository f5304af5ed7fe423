#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
#endif

// 1 in the sun, less in a cast shadow.
float sunShare(vec3 position, vec3 normal) {
#ifdef SHADOWS
    // Looking a little off the surface keeps it from shading itself.
    vec3 spot = (toShadowMap * vec4(position + normal * sunDirection.w * 1.5, 1.0)).xyz;
    vec2 fromCentre = abs(spot.xy - 0.5);
    float inside = clamp((0.5 - max(fromCentre.x, fromCentre.y)) * 12.0, 0.0, 1.0);
    return 1.0 - (1.0 - textureLod(shadowMap, spot, 0.0)) * inside * sunLight.a;
#else
    return 1.0;
#endif
}

vec3 spotLight(int index, vec3 position, vec3 normal) {
    vec3 ray = position - spotPosition[index].xyz;
    float distance = length(ray);
    ray /= distance;
    float cone = smoothstep(spotDirection[index].w, 1.0, dot(ray, spotDirection[index].xyz));
    float reach = max(1.0 - distance * spotPosition[index].w, 0.0);
    // Headlights graze the road, and should light it all the same.
    return spotColor[index].rgb * cone * reach * clamp(0.7 - dot(normal, ray), 0.0, 1.0);
}

vec3 diffuseLight(vec3 position, vec3 normal, float sun) {
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
    light += sunLight.rgb * max(dot(normal, sunDirection.xyz), 0.0) * sun;
#ifdef SPOTS
    light += spotLight(0, position, normal) + spotLight(1, position, normal);
#endif
    return light;
}

// What a mirror shows in a direction: sky, ground, and in a showroom long lights overhead and along the walls.
vec3 mirroredLight(vec3 direction) {
    vec3 color = mix(mirroredGround.rgb, skyColor(direction), smoothstep(-0.04, 0.06, direction.y));
    vec2 onCeiling = direction.xz / max(direction.y, 0.05);
    float fromStrip = abs(abs(abs(onCeiling.x) - 1.1) - 0.65);
    float strips = (1.0 - smoothstep(0.12, 0.24, fromStrip)) * (1.0 - smoothstep(2.5, 5.0, abs(onCeiling.y)));
    float band = 1.0 - smoothstep(0.03, 0.09, abs(direction.y - 0.17));
    return color + (strips * 2.6 * step(0.05, direction.y) + band * 0.7) * mirroredGround.a;
}

vec3 sunGlint(vec3 direction) {
    float away = max(1.0 - dot(direction, sunDirection.xyz), 0.0);
    return sunLight.rgb * (exp2(-away * 260.0) * 1.3 + exp2(-away * 22.0) * 0.16);
}
