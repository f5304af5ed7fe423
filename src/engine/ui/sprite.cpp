/*
 * Makes sprites from names, and compares and measures them. Svg keeps one Drawing per name in a
 * static map, and the sprite only points into it, so equal names give equal pointers. Icons carry
 * a glyph instead, and aspect() asks a texture first.
 */
#include "engine/ui/sprite.h"

#include <cstdio>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace nm {
namespace {

// A drawing without a view box is taken as square.
float AspectOf(const std::string& svg) {
    const size_t at = svg.find("viewBox=");
    float width = 0;
    float height = 0;
    // The quote and the first two numbers are skipped and not counted, so "0 0 48 24" yields 2
    // matches and an aspect of 2.
    const bool found = at != svg.npos && std::sscanf(&svg[at], "viewBox=%*c%*f %*f %f %f", &width, &height) == 2;
    return found && width > 0 && height > 0 ? width / height : 1;
}

}  // namespace

Sprite Sprite::Svg(const std::string& name) {
    static std::map<std::string, Drawing> drawings;
    auto known = drawings.find(name);
    if (known == drawings.end()) {
        const std::string file = "icons/" + name + ".svg";
        if (!Assets::Exists(file)) {
            Log::Error("There is no drawing {}", file);
            return {};
        }
        const std::string svg = Assets::Read(file);
        known = drawings.emplace(name, Drawing{svg, AspectOf(svg)}).first;
    }
    Sprite sprite;
    // A std::map never moves its elements, so this address holds as more drawings are added.
    sprite.drawing_ = &known->second;
    return sprite;
}

Sprite Sprite::Icon(const std::string& name) {
    Sprite sprite;
    sprite.icon_ = Fonts::FindIcon(name);
    if (!sprite) Log::Error("The icon font has no \"{}\"", name);
    return sprite;
}

bool Sprite::operator==(const Sprite& other) const {
    return drawing_ == other.drawing_ && texture_ == other.texture_ &&
           icon_.value_or(Glyph{}).index == other.icon_.value_or(Glyph{}).index;
}

float Sprite::aspect() const {
    if (texture_) return static_cast<float>(texture_->size().x) / static_cast<float>(std::max(1, texture_->size().y));
    return drawing_ ? drawing_->aspect : 1;
}

}  // namespace nm
