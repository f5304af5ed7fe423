#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace nm {

// A picture for the interface: a drawing, a plain icon, a texture, or nothing. Drawings and icons are rasterised at
// the size at which they are shown. An unknown name is logged as an error, and gives nothing.
class Sprite {
public:
    // The text of an SVG file, kept for the life of the process.
    struct Drawing {
        std::string svg;
        float aspect = 1;
    };

    Sprite() = default;
    Sprite(TexturePtr texture) : texture_(std::move(texture)) {}
    Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
    // A coloured drawing of assets/icons/, by its name without the extension.
    static Sprite Svg(const std::string& name);
    // A white icon, by its Material Design Icons name.
    static Sprite Icon(const std::string& name);

    explicit operator bool() const { return drawing_ || icon_ || texture_; }
    bool operator==(const Sprite& other) const;
    // Width over height.
    float aspect() const;

    const Drawing* drawing() const { return drawing_; }
    const std::optional<Glyph>& icon() const { return icon_; }
    const TexturePtr& texture() const { return texture_; }

private:
    const Drawing* drawing_ = nullptr;
    std::optional<Glyph> icon_;
    TexturePtr texture_;
};

}  // namespace nm
