#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <set>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/preparation.h"
#include "engine/render/renderer.h"

namespace nm {
namespace {

std::set<std::weak_ptr<const Texture>, std::owner_less<>> preloaded;

}  // namespace

Texture::Texture(Bitmap bitmap, TextureSettings settings)
    : size_(bitmap.size),
      settings_(settings),
      paint([bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }) {}

Texture::Texture(Size size, std::function<Bitmap()> paint, TextureSettings settings)
    : size_(size), settings_(settings), paint(std::move(paint)) {}

TexturePtr Texture::Painted(Size size, std::function<Color(Vec2)> colorAt, TextureSettings settings) {
    const auto paint = [size, colorAt] {
        Bitmap bitmap{size};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = colorAt((Vec2{x, y} + 0.5f) / Vec2{size});
        }
        return bitmap;
    };
    return std::make_shared<Texture>(size, paint, settings);
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

void Texture::Preload(const TexturePtr& texture) {
    preloaded.insert(texture);
}

// At most one photograph a frame: the scene that each builds is freed at the end of its frame, and ten of them at once
// would set the game's peak of memory. A photograph draws, and so calls this again: that call leaves the queue alone.
void Texture::PreparePreloaded() {
    static bool preparing = false;
    if (std::exchange(preparing, true)) return;
    const struct Finish {
        ~Finish() { preparing = false; }
    } finish;
    const int photographs = Renderer::photographsTaken();
    while (!preloaded.empty() && Renderer::photographsTaken() == photographs && Preparation::HasTime()) {
        if (const TexturePtr texture = preloaded.extract(preloaded.begin()).value().lock()) texture->Prepare();
    }
}

bool Texture::Prepare() const {
    if (!paint) return true;
    if (!(settings_.photographs ? Preparation::MayPhotograph() : Preparation::HasTime())) return false;
    const Preparation::Piece piece;
    Gpu::Require();
    Bitmap bitmap = std::exchange(paint, nullptr)();
    for (Rgba8& pixel : bitmap.pixels) {
        if (pixel.a < 255) pixel = pixel.ToColor().Shaded(pixel.a / 255.f);
    }

    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (settings_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels would double the cost on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return true;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    Prepare();
    glBindTexture(GL_TEXTURE_2D, handle);
}

}  // namespace nm
