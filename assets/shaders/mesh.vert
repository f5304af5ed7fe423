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
uniform float paintMetal;
uniform vec2 uvOffset;

out vec3 worldPosition;
out vec3 worldNormal;
out vec4 albedo;
out vec3 surface;
#ifdef TEXTURED
out vec2 texel;
#endif

// A software driver runs this on one core and the pixels on all, so everything that can wait is left to them.
void main() {
#ifdef INSTANCED
    mat4 toWorld = model * instance;
#else
    mat4 toWorld = model;
#endif
    worldPosition = (toWorld * vec4(position, 1.0)).xyz;
    worldNormal = mat3(toWorld) * normal;
    albedo = color * vec4(mix(vec3(1.0), tint.rgb, finish.a), tint.a);
    surface = finish.rgb + vec3(0.0, paintMetal * finish.a, 0.0);
#ifdef TEXTURED
    texel = uv + uvOffset;
#endif

    float beyond = max(worldPosition.z - bend.z, 0.0);
    gl_Position = viewProjection * vec4(worldPosition.xy + bend.xy * beyond * beyond, worldPosition.z, 1.0);
}
