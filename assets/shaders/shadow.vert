layout(location = 0) in vec3 position;
#ifdef INSTANCED
layout(location = 5) in mat4 instance;
#endif

uniform mat4 model;  // all the way to the shadow map

void main() {
#ifdef INSTANCED
    gl_Position = model * (instance * vec4(position, 1.0));
#else
    gl_Position = model * vec4(position, 1.0);
#endif
}
