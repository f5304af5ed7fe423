/*
 * Pairs each picture's name with a stage, a function that furnishes an empty object and says how
 * to frame it. Picture wraps the stage in a cached texture, and only when that texture is painted
 * does Shoot build the subject, photograph it and destroy it. Stages therefore run later than the
 * call that made them and must capture their arguments by value.
 */
#include "art/cars/thumbnails.h"

#include <tuple>

#include "art/cars/cache.h"
#include "art/cars/car_parts.h"
#include "art/cars/plate_number.h"
#include "art/cars/studio.h"
#include "art/geometry/mesh_builder.h"
#include "engine/render/renderer.h"

namespace nm::Thumbnails {
namespace {

constexpr Size Wide{448, 252};
constexpr Size Square{224, 224};
constexpr float FieldOfView = 18;  // degrees

// Where a subject is seen from, and the height that the picture covers there.
struct Framing {
    Vec3 lookAt;
    Vec3 direction;
    float height;
};

using Stage = std::function<Framing(GameObject& subject)>;

Bitmap Shoot(Size size, const Stage& stage) {
    GameObject& subject = GameObject::Create("Thumbnail");
    // Switched off before the stage fills it, so that the running scene does not show the subject.
    subject.SetActive(false);
    const Framing framing = stage(subject);
    // The distance at which the wanted height just fills the field of view: a height of 2.25 needs
    // 1.125 / tan(9 degrees), about 7.1 metres.
    const float distance = framing.height / 2 / std::tan(FieldOfView / 2 * DegToRad);
    Bitmap picture =
        Renderer::Photograph(subject, {.size = size,
                                       .position = framing.lookAt + Normalized(framing.direction) * distance,
                                       .lookAt = framing.lookAt,
                                       .lens = {.fieldOfView = FieldOfView, .farPlane = 50},
                                       .atmosphere = StudioAtmosphere()});
    subject.DestroyImmediate();
    return picture;
}

// The key is the name with red, green and blue. Size, stage and alpha are not in it, so whatever
// else changes the picture must be part of the name.
TexturePtr Picture(const std::string& name, Color color, Size size, Stage stage) {
    static Cache<std::tuple<std::string, float, float, float>, TexturePtr> pictures;
    return pictures.Get({name, color.r, color.g, color.b}, [&] {
        return std::make_shared<Texture>(
            size, [=] { return Shoot(size, stage); }, TextureSettings{.photographs = true});
    });
}

TexturePtr Wheel(const std::string& rim, const std::string& tyre, int rimSize, const Vec3& direction) {
    // Rim and Tyre share this key space but differ in size: the factory parts give
    // "factory/factory3" for one and "factory/factory0" for the other.
    return Picture(rim + "/" + tyre + std::to_string(rimSize), {}, Square, [=](GameObject& subject) {
        subject.transform().SetLocalScale({0.75f, 1, 1});
        CarParts::AddTyre(subject, tyre, rimSize, CarForm::Showroom);
        CarParts::AddRim(subject, rim, rimSize, CarForm::Showroom);
        // The parts have a radius of 1, so 2.25 leaves a narrow margin around the tyre.
        return Framing{Vec3{0}, direction, 2.25f};
    });
}

}  // namespace

TexturePtr Car(const std::string& model, Color paint) {
    return Picture("car/" + model, paint, Wide, [=](GameObject& subject) {
        const CarVisual car = BuildCar(subject, model, CarForm::Race);
        PaintCar(car, CarParts::Paint(paint));
        // The whole shadow would be cut off by the edge of the picture.
        car.shadow->transform().SetLocalScale({0.82f, 1, 0.88f});
        const Vec3 size = car.bounds.size();
        const Vec3 middle{0, car.bounds.max.y * 0.44f, car.bounds.center().z + 0.2f};
        // The larger need wins. A car 4.5 long, 1.9 wide and 1.3 high asks for 2.74 by its length
        // and width and 2.145 by its height, so 2.74 is used.
        return Framing{middle, {0.78f, 0.2f, 0.7f}, std::max(size.z * 0.44f + size.x * 0.4f, car.bounds.max.y * 1.65f)};
    });
}

TexturePtr Paint(Color color) {
    return Picture("paint", color, Square, [=](GameObject& subject) {
        MeshBuilder ball;
        ball.With({.finish = {.gloss = 1, .metal = 0.12f}}).Ellipsoid(Vec3{0}, Vec3{1}, 48);
        subject.CreateChild("Ball").AddComponent<MeshRenderer>(ball.TakeMesh(), CarParts::Paint(color));
        return Framing{Vec3{0}, {0.5f, 0.35f, 0.8f}, 2.3f};
    });
}

TexturePtr Rim(const std::string& model) {
    // Shown in the last of the rim sizes, while Tyre below uses the first.
    return Wheel(model, "factory", CarParts::RimSizeCount - 1, {1, 0.1f, 0.22f});
}

TexturePtr Tyre(const std::string& model) {
    return Wheel("factory", model, 0, {1, 0.12f, 0.75f});
}

TexturePtr Spoiler(const std::string& model) {
    return Picture("spoiler/" + model, {}, Wide, [=](GameObject& subject) {
        // Relies on AddSpoiler putting the renderer on the very object it returns.
        auto& spoiler = *CarParts::AddSpoiler(subject, model).GetComponent<MeshRenderer>();
        spoiler.SetColor(Color::Hex(0xF0303A));
        // Black parts would be lost on the dark panels of the screens.
        spoiler.material.emission = Color::Hex(0x24262E);
        MeshBuilder bootLid;
        bootLid.With({Color::Hex(0xC4CAE0), {.gloss = 0.5f}})
            .BevelledBox({0, -0.12f, 0.05f}, {1.62f, 0.2f, 0.56f}, 0.06f);
        // A glowing strip on the rear face of the lid, the side that the camera looks at.
        bootLid.With({Color::Hex(0xF01824), {.glow = 1}}).Box({0, -0.12f, -0.23f}, {1.44f, 0.045f, 0.01f});
        subject.CreateChild("BootLid").AddComponent<MeshRenderer>(bootLid.TakeMesh(),
                                                                  Material{.shading = Shading::Glossy});
        return Framing{{0, 0.06f, -0.04f}, {0.55f, 0.3f, -0.8f}, 1.12f};
    });
}

TexturePtr Plate(const std::string& model, Color numberColor) {
    return Picture("plate/" + model, numberColor, Wide, [=](GameObject& subject) {
        CarParts::AddPlate(subject, model);
        auto& number = subject.CreateChild("Number").AddComponent<PlateNumber>();
        number.SetText("NM 001");
        // The cache key ignores alpha, so the number is drawn opaque: colours that differ only in
        // alpha can then share a picture.
        number.SetColor(numberColor.WithAlpha(1));
        return Framing{Vec3{0}, {0.25f, 0.1f, -1}, 0.29f};
    });
}

}  // namespace nm::Thumbnails
