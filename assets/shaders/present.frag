in vec2 screen;
uniform sampler2D picture;
uniform vec2 texelSize;
out vec4 pixel;

float brightnessAt(vec2 place) {
    return dot(textureLod(picture, place, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

void main() {
    vec2 place = screen * 0.5 + 0.5;
#ifdef SMOOTH_EDGES
    // Finds which way an edge runs, from the four corners of the pixel, and blurs along it.
    vec2 corner = texelSize * 0.5;
    float rising = brightnessAt(place + corner) - brightnessAt(place - corner);
    corner.x = -corner.x;
    float falling = brightnessAt(place + corner) - brightnessAt(place - corner);
    vec2 along = vec2(rising + falling, falling - rising);
    along = along / (length(along) + 0.06) * texelSize * 0.8;
    pixel = vec4((textureLod(picture, place + along, 0.0).rgb + textureLod(picture, place - along, 0.0).rgb) * 0.5, 1.0);
#else
    pixel = vec4(textureLod(picture, place, 0.0).rgb, 1.0);
#endif
}
