#include "screen.glsl"

uniform vec2 lastTexel;
flat out vec2 lastPixel;  // handed on, which a pixel reads faster than a uniform on a software driver

void main() {
    CoverScreen();
    lastPixel = lastTexel;
}
