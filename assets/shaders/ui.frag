// Colours and textures both have premultiplied alpha.
in vec2 vUv;
in vec4 vColor;

uniform sampler2D picture;

out vec4 fragColor;

void main() {
#ifdef TEXTURED
    fragColor = vColor * texture(picture, vUv);
#else
    fragColor = vColor;
#endif
}
