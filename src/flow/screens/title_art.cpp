/*
 * Makes the backdrop and the logo of the start-up screens. The backdrop is a drawing with a
 * photographed car blended in, built in steps and then shared as one texture.
 */
#include "flow/screens/title_art.h"

#include "art/cars/car_visual.h"
#include "engine/base/assets.h"
#include "engine/base/threads.h"
#include "engine/render/photo_steps.h"

namespace nm {
namespace {

constexpr Size BackdropSize{1920, 1080};
constexpr Size HeroSize{1000, 500};
// The photo lies wholly inside the backdrop: 830 + 1000 = 1830 of 1920 across and 535 + 500 = 1035
// of 1080 down. Check both sums when moving or resizing it.
constexpr Size HeroCorner{830, 535};

// A car on the drawn road, lit by the drawn sunset.
Photo HeroCar(GameObject& subject) {
    const Atmosphere dusk{
        .sky = {.zenith = Color::Hex(0x3A2A78), .middle = Color::Hex(0xD9567C), .horizon = Color::Hex(0xFFB066)},
        .sunDirection = {-0.3f, 0.45f, 0.85f},
        .sunLight = Color::Hex(0xFFB070),
        .skyLight = Color::Hex(0xB8A0D0),
        .groundLight = Color::Hex(0x684868),
        .mirroredGround = Color::Hex(0x2A1840)};
    BuildCar(subject, "afterglow_gtr", CarForm::Showroom);
    return {.size = HeroSize,
            .position = {-2.9f, 1.35f, -8.6f},
            .lookAt = {0, 0.4f, -0.5f},
            .lens = {.fieldOfView = 21},
            .atmosphere = dusk};
}

Bitmap DecodeDrawing() {
    auto picture = Bitmap::DecodeSvg(Assets::Read("backdrops/highway.svg"), BackdropSize);
    if (!picture) throw AssetError{"assets/backdrops/highway.svg: is not a drawing"};
    return *std::move(picture);
}

// The drawing is decoded by the helpers while the car is photographed in steps.
class BackdropSteps {
public:
    // An empty answer means that the picture is not ready and Next must be called again. The
    // drawing is started before the car's first step, so that the two overlap. The finished photo
    // is kept in a member, so later calls only wait for the drawing.
    std::optional<Bitmap> Next() {
        if (!drawing.valid()) drawing = Helpers::Task<Bitmap>::Start(DecodeDrawing);
        if (!car) car = hero.Next();
        if (!car) return std::nullopt;
        // Where the steps are not spread over frames, coming back later gains nothing, so the code
        // goes straight on to Get.
        if (!drawing.isDone() && Texture::StepsSpreadOverFrames()) return std::nullopt;
        Bitmap picture = drawing.Get();
        picture.Blend(*car, HeroCorner);
        return picture;
    }

private:
    PhotoSteps hero{"HeroCar", HeroCar};
    Helpers::Task<Bitmap> drawing;
    std::optional<Bitmap> car;
};

TexturePtr Backdrop() {
    // The static runs this once, at the first call; later calls get the same texture. The callback
    // shares ownership of the steps, which have to outlive this function.
    static const TexturePtr texture = [] {
        const auto steps = std::make_shared<BackdropSteps>();
        return Texture::InSteps(
            BackdropSize, [steps] { return steps->Next(); }, TextureSettings{.mipmaps = false, .photographs = true});
    }();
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
    // The widths add up to 900, and four gaps of 22 make 988, which fits the logo's 1100. Only the
    // 380 dash is above 300 and turns cyan.
    for (const float width : {40.f, 80.f, 150.f, 250.f, 380.f}) {
        AddPanel(dashes, "dash", {.top = width > 300 ? Theme::Cyan : Colors::White, .radius = 4, .slant = 30})
            .Width(width);
    }
    return logo;
}

}  // namespace nm
