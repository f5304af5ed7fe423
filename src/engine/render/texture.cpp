#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <set>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/mipmap_thread.h"
#include "engine/render/preparation.h"
#include "engine/render/renderer.h"

namespace nm {
namespace {

std::set<std::weak_ptr<const Texture>, std::owner_less<>> preloaded;

// Of a texture painted in pieces, those painted in one step take about this long.
constexpr double PaintingStepMilliseconds = 8;

}  // namespace

Texture::Texture(Bitmap bitmap, TextureSettings settings)
    : size_(bitmap.size),
      settings_(settings),
      paint([bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }) {}

Texture::Texture(Size size, std::function<Bitmap()> paint, TextureSettings settings)
    : size_(size), settings_(settings), paint([paint = std::move(paint)] { return std::optional{paint()}; }) {}

TexturePtr Texture::InSteps(Size size, std::function<std::optional<Bitmap>()> step, TextureSettings settings) {
    auto texture = std::make_shared<Texture>(
        size, [] { return Bitmap{}; }, settings);
    if (settings.photographs) texture->retake = step;
    texture->paint = std::move(step);
    return texture;
}

bool Texture::StepsSpreadOverFrames() {
    return Preparation::SpreadsOverFrames();
}

TexturePtr Texture::InPieces(Size size, Color ground, int pieces, std::function<void(Bitmap&, int)> paintPiece,
                             TextureSettings settings) {
    const auto picture = std::make_shared<Bitmap>();
    const auto piecesDone = std::make_shared<int>(0);
    const auto step = [=]() -> std::optional<Bitmap> {
        if (picture->pixels.empty()) *picture = Bitmap{size, ground};
        const double start = Preparation::NowMilliseconds();
        const double until = start + PaintingStepMilliseconds;
        for (int& piece = *piecesDone; piece < pieces && Preparation::NowMilliseconds() < until; ++piece) {
            paintPiece(*picture, piece);
        }
        // Readying a large picture for the card and sending it there takes about as long as a step of painting, so
        // it waits for a step of its own after a long one.
        const bool longStep = Preparation::NowMilliseconds() - start > PaintingStepMilliseconds / 2;
        if (*piecesDone < pieces || longStep) return std::nullopt;
        return std::move(*picture);
    };
    return InSteps(size, step, settings);
}

// A row is a piece.
TexturePtr Texture::Painted(Size size, std::function<Color(Vec2)> colorAt, TextureSettings settings) {
    const auto paintRow = [size, colorAt = std::move(colorAt)](Bitmap& picture, int y) {
        for (int x = 0; x < size.x; ++x) picture.at(x, y) = colorAt((Vec2{x, y} + 0.5f) / Vec2{size});
    };
    return InPieces(size, Colors::Clear, size.y, paintRow, settings);
}

Texture::~Texture() {
    if (handle) glDeleteTextures(1, &handle);
}

void Texture::Preload(const TexturePtr& texture) {
    preloaded.insert(texture);
}

// At most one photograph a frame: the scene that each builds is freed at the end of its frame, and ten of them at once
// would set the game's peak of memory. Only a frame calls this, before it draws; a photograph's drawing does not, and
// a call from within what this prepares leaves the queue alone.
void Texture::PreparePreloaded() {
    static bool preparing = false;
    if (std::exchange(preparing, true)) return;
    const struct Finish {
        ~Finish() { preparing = false; }
    } finish;
    const int photographs = Renderer::photographsTaken();
    // One that is not whole by the end of this frame, such as one painted in steps, waits in the queue for the next.
    std::vector<TexturePtr> unfinished;
    while (!preloaded.empty() && Renderer::photographsTaken() == photographs && Preparation::HasTime()) {
        const TexturePtr texture = preloaded.extract(preloaded.begin()).value().lock();
        if (texture && !texture->Prepare()) unfinished.push_back(texture);
    }
    for (const TexturePtr& texture : unfinished) preloaded.insert(texture);
}

bool Texture::Prepare() const {
    if (!paint) return HasMipmaps();
    if (!(settings_.photographs ? Preparation::MayPhotograph() : Preparation::HasTime())) return false;
    const Preparation::Piece piece;
    Gpu::Require();
    std::optional<Bitmap> painted;
    painted = paint();
    while (!painted && !Preparation::SpreadsOverFrames()) painted = paint();
    if (!painted) return false;
    paint = nullptr;
    Bitmap bitmap = *std::move(painted);
    for (Rgba8& pixel : bitmap.pixels) {
        if (pixel.a < 255) pixel = pixel.ToColor().Shaded(pixel.a / 255.f);
    }

    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (settings_.mipmaps) MakeMipmaps(std::move(bitmap));
    // Blending two levels would double the cost on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, settings_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return HasMipmaps();
}

// Where the frames spread their preparation, the driver's first mipmaps of a kind would stall one of them.
void Texture::MakeMipmaps(Bitmap picture) const {
    MipmapThread* thread = Preparation::SpreadsOverFrames() ? MipmapThread::shared() : nullptr;
    if (!thread) return glGenerateMipmap(GL_TEXTURE_2D);
    mipmapsMade = thread->Generate(std::move(picture));
}

bool Texture::HasMipmaps() const {
    if (!mipmapsMade) return true;
    if (!Preparation::SpreadsOverFrames()) mipmapsMade->Wait();
    // Made here if the thread has not made them in time.
    if (!mipmapsMade->hasPassed()) return false;
    glBindTexture(GL_TEXTURE_2D, handle);
    const std::vector<Bitmap> levels = mipmapsMade->TakeLevels();
    for (size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& picture = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<int>(level) + 1, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    if (levels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    mipmapsMade = nullptr;
    return true;
}

bool Texture::LetGo() const {
    std::erase_if(preloaded,
                  [this](const std::weak_ptr<const Texture>& queued) { return queued.lock().get() == this; });
    if (!retake || paint) return false;
    glDeleteTextures(1, &handle);
    handle = 0;
    mipmapsMade = nullptr;
    paint = retake;
    return true;
}

bool Texture::ready() const {
    return !paint && (!mipmapsMade || mipmapsMade->hasPassed());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Prepare() ? handle : 0);
}

}  // namespace nm
