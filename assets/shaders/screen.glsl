out vec2 screen;  // -1..1

// One triangle over the whole target, on the far plane.
void CoverScreen() {
    screen = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(screen, 1.0, 1.0);
}
