#include "flow/screens/title_art.h"

#include "engine/base/assets.h"

namespace nm {
namespace {

constexpr Size BackdropSize{1920, 1080};

TexturePtr Backdrop() {
    const auto paint = [] {
        const auto picture = Bitmap::DecodeSvg(Assets::Read("backdrops/highway.svg"), BackdropSize);
        if (!picture) throw AssetError{"assets/backdrops/highway.svg: is not a drawing"};
        return *picture;
    };
    static const auto texture = std::make_shared<Texture>(BackdropSize, paint, TextureSettings{.mipmaps = false});
    return texture;
}

}  // namespace

Widget<Image> AddTitleBackdrop(Parent parent, std::string name) {
    const auto backdrop = AddImage(parent, std::move(name), Backdrop()).Blocking();
    backdrop->fit = ImageFit::Cover;
    return backdrop;
}

Widget<RectTransform> AddLogo(Parent parent) {
    TextStyle letters = Type::Display;
    letters.size = 210;
    letters.outline = 0.035f;
    letters.outlineColor = Theme::Ink;

    const auto logo = AddGroup(parent, "logo").Sized(1100, 260);
    const auto words = AddRow(logo, "words", 36).Top().Height(220);
    AddText(words, "near", "NEAR", letters);
    AddText(words, "miss", "MISS", letters).Tinted(Theme::Amber);
    const auto dashes = AddRow(logo, "dashes", 22).Bottom().Height(20);
    for (const float width : {40.f, 80.f, 150.f, 250.f, 380.f}) {
        AddPanel(dashes, "dash", {.top = width > 300 ? Theme::Cyan : Colors::White, .radius = 4, .slant = 30})
            .Width(width);
    }
    return logo;
}

}  // namespace nm
