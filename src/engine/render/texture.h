#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/bitmap.h"

namespace nm {

class MipmapJob;

struct TextureSettings {
    bool repeat = false;
    bool mipmaps = true;
    bool photographs = false;  // its painting calls Renderer::Photograph
};

// A picture for the graphics card; (0, 0) is its top left corner. It costs nothing until it is first drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureSettings settings = {});
    // `paint` runs on first use, outside any drawing pass or between two, and may itself call Renderer::Photograph.
    Texture(Size size, std::function<Bitmap()> paint, TextureSettings settings = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture painted in steps, a piece of the frames' preparation each: `step` does one, and gives the picture once
    // it is whole. Where the frames do not spread their preparation, the steps are all taken at once.
    static std::shared_ptr<const Texture> InSteps(Size size, std::function<std::optional<Bitmap>()> step,
                                                  TextureSettings settings = {});
    // For a step: whether the steps are spread over frames, so that it may leave what is not ready yet, such as work
    // on another thread, to a later frame rather than wait for it.
    static bool StepsSpreadOverFrames();
    // A texture painted a piece at a time, as many pieces a step as take a few milliseconds, onto a picture of that
    // ground, so that a costly one is spread over frames. Its pixels are only made when it is first painted.
    static std::shared_ptr<const Texture> InPieces(Size size, Color ground, int pieces,
                                                   std::function<void(Bitmap& picture, int piece)> paintPiece,
                                                   TextureSettings settings = {});
    // A texture whose colour at each place (0..1 both ways) is given by a function.
    static std::shared_ptr<const Texture> Painted(Size size, std::function<Color(Vec2)> colorAt,
                                                  TextureSettings settings = {});

    Size size() const { return size_; }
    const TextureSettings& settings() const { return settings_; }

    // Has it painted along with the next picture that is drawn, so that its first use does not stall a race.
    // Pictures that are photographed are painted one a frame.
    static void Preload(const std::shared_ptr<const Texture>& texture);

    // For the engine. Prepare paints and uploads it if need be, as a piece of the frame's preparation, and says
    // whether it is on the card; one that does not fit into this frame is left for a later one, and is not drawn
    // until then. The card holds it with premultiplied alpha.
    bool Prepare() const;
    bool ready() const;
    static void PreparePreloaded();
    // Takes it out of the preloading queue and lets the card's copy of a photograph go, to be taken again by the same
    // steps when it is next prepared; says whether there was one. Other textures keep theirs.
    bool LetGo() const;
    // Binds nothing while it is not ready.
    void Bind(int unit) const;

private:
    void MakeMipmaps(Bitmap picture) const;
    bool HasMipmaps() const;

    Size size_;
    TextureSettings settings_;
    mutable std::function<std::optional<Bitmap>()> paint;
    std::function<std::optional<Bitmap>()> retake;  // a photograph's steps, which can be taken again
    mutable unsigned handle = 0;
    mutable std::shared_ptr<MipmapJob> mipmapsMade;  // while another thread makes them
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace nm
