#include "art/roads/sign_atlas.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/ui/text_bitmap.h"

namespace nm {
namespace {

constexpr Size Cell{384, 192};
constexpr Size Cells{4, 6};    // at most
constexpr int IconSide = 124;  // texels
constexpr int Margin = 20;     // texels

Size CornerOf(int index) {
    return Size{index % Cells.x, index / Cells.x} * Cell;
}

}  // namespace

const SignAtlas& SignAtlas::shared() {
    static const SignAtlas atlas;
    return atlas;
}

SignAtlas::SignAtlas() {
    for (const auto& [group, list] : Json::Load("roads/signs.json").Members()) {
        for (const Json& face : list.Items()) {
            if (faces.size() == Cells.x * Cells.y) face.Fail("there is no room for more signs");
            const Color top = face["top"].As<Color>(), ink = face.Get("ink", Colors::White);
            faces.push_back({group, face["title"].As<std::string>(), face["line"].As<std::string>(),
                             face["icon"].As<std::string>(), top, face.Get("bottom", top), ink, face.Get("accent", ink),
                             !face.Has("bottom")});
        }
    }
    // As many rows as the faces fill: an empty one would cost as much memory on the card as a full one.
    const int rows = (static_cast<int>(faces.size()) + Cells.x - 1) / Cells.x;
    size = Size{Cell.x * Cells.x, Cell.y * std::max(rows, 1)};
    // A face is a piece: the whole would stall the frame that first draws a sign.
    texture_ = Texture::InPieces(size, Colors::Black, static_cast<int>(faces.size()),
                                 [this](Bitmap& atlas, int face) { atlas.Paste(Paint(faces[face]), CornerOf(face)); });
}

std::vector<Rect> SignAtlas::FacesOf(const Json& group) const {
    // The edge of a cell is left out, since it blurs into its neighbours from afar.
    constexpr Size Inset{3};
    std::vector<Rect> places;
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
        if (faces[i].group != group.As<std::string>()) continue;
        places.push_back({Vec2{CornerOf(i) + Inset} / Vec2{size}, Vec2{CornerOf(i) + Cell - Inset} / Vec2{size}});
    }
    if (places.empty()) group.Fail("expected a group of roads/signs.json");
    return places;
}

Bitmap SignAtlas::Paint(const Face& face) {
    Bitmap picture{Cell};
    for (int y = 0; y < Cell.y; ++y) {
        const Color ground = Lerp(face.top, face.bottom, static_cast<float>(y) / Cell.y);
        for (int x = 0; x < Cell.x; ++x) {
            const int fromEdge = std::min({x, y, Cell.x - 1 - x, Cell.y - 1 - y});
            const bool inFrame = face.framed && fromEdge >= 8 && fromEdge < 13;
            const bool inStripe = !face.framed && x + y / 3 < IconSide + 2 * Margin;
            picture.at(x, y) = inFrame ? face.ink : ground.Shaded(inStripe ? 0.78f : 1);
        }
    }
    if (!PaintIcon(picture, face.icon, {Margin - 4, (Cell.y - IconSide) / 2}, IconSide, face.accent)) {
        Log::Error("assets/roads/signs.json: there is no icon {}", face.icon);
    }
    const int left = IconSide + Margin, width = Cell.x - left - Margin;
    const Typeface typeface = face.framed ? Typeface::Bold : Typeface::BoldItalic;
    PaintText(picture, face.title, {left, Margin}, {width, 96}, {.typeface = typeface, .size = 78, .color = face.ink});
    PaintText(picture, face.line, {left, 112}, {width, 54}, {.size = 42, .color = face.accent});
    return picture;
}

}  // namespace nm
