#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace nm {

// Contain shows the whole picture; Cover crops it to fill the rectangle.
enum class ImageFit { Contain, Cover, Stretch };
// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

// Shows a sprite, or nothing if that is empty.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}

    ImageFit fit = ImageFit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Cuts the corners without smoothing, so put an edge over them.
    float cornerRadius = 0;

    // Other pictures it may come to show, painted ahead with its own.
    std::vector<Sprite> mayShow;
    // Painted ahead although it is too large to share the atlas and takes a texture of its own, for a picture that
    // is all but sure to be shown.
    bool paintedAheadWhenLarge = false;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    float fill() const { return fill_; }
    void SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.f) : 0; }

    void Draw(Painter& painter, const Rect& rect) const override;
    void Rehearse(Painter& painter, const Rect& rect) const override;

private:
    void CopyTo(GameObject& copy) const override;
    Rect PictureRect(const Rect& rect, const Sprite& sprite) const;

    Sprite sprite_;
    float fill_ = 1;
};

}  // namespace nm
