/*
 * Builds tyres, rims, spoilers and number plates from JSON recipes and hangs each on a slot as a
 * new child. Recipes, meshes and plate faces are made on first use and kept in static caches, so
 * equal parts share one mesh or texture and a recipe file is not read again while the program
 * runs. The caches have no lock, so calls must not overlap on different threads. An earlier part
 * on the same slot is not removed here.
 */
#include "art/cars/car_parts.h"

#include <tuple>

#include "art/cars/cache.h"
#include "art/cars/plate_number.h"
#include "art/cars/solids.h"
#include "art/cars/wheel_meshes.h"
#include "engine/base/json.h"
#include "engine/ui/text_bitmap.h"

namespace nm::CarParts {
namespace {

Json Recipe(const std::string& kind, const std::string& model) {
    static Cache<std::string, Json> files;
    return files.Get(kind, [&] { return Json::Load("cars/" + kind + ".json"); })[model];
}

GameObject& AddPart(GameObject& slot, const std::string& model, MeshPtr mesh) {
    GameObject& part = slot.CreateChild(model);
    part.AddComponent<MeshRenderer>(std::move(mesh), Material{.shading = Shading::Glossy});
    return part;
}

GameObject& AddWheelPart(GameObject& slot, const std::string& kind, const std::string& model, int rimSize, CarForm form,
                         MeshData (*build)(const Json&, int, Fineness)) {
    static Cache<std::tuple<std::string, std::string, int, CarForm>, MeshPtr> meshes;
    // Clamped before it becomes part of the key, so that sizes out of range share the mesh of the
    // nearest valid one: -1 finds the same entry as 0.
    const int size = std::clamp(rimSize, 0, RimSizeCount - 1);
    return AddPart(slot, model, meshes.Get({kind, model, size, form}, [&] {
        return std::make_shared<Mesh>(build(Recipe(kind, model), size, FinenessOf(form)));
    }));
}

TexturePtr PlateFace(const Json& recipe) {
    constexpr Size FaceSize{256, 96};
    // The painter holds its own copies of the colours and the caption, so it does not depend on
    // the recipe staying alive.
    return std::make_shared<Texture>(
        FaceSize, [=, ground = recipe["ground"].As<Gradient>(), ink = recipe["ink"].As<Color>(),
                   caption = recipe["caption"].As<std::string>()] {
            Bitmap face(FaceSize);
            for (int y = 0; y < FaceSize.y; ++y) {
                for (int x = 0; x < FaceSize.x; ++x) {
                    const int fromEdge = std::min({x, y, FaceSize.x - 1 - x, FaceSize.y - 1 - y});
                    const bool onBorder = fromEdge >= 3 && fromEdge < 6;
                    face.at(x, y) = onBorder ? ink : ground.Evaluate(static_cast<float>(y) / FaceSize.y);
                }
            }
            PaintText(face, caption, {0, 6}, {FaceSize.x, 20}, {.size = 18, .color = ink});
            return face;
        });
}

MeshPtr PlateMesh() {
    const Vec2 half = PlateNumber::PlateSize / 2.f;
    MeshBuilder mesh;
    // The box reaches 8 mm past the face on each side and begins 2 mm behind it, so that the two
    // surfaces do not coincide and flicker.
    mesh.With({Color::Hex(0x202228)}).Box({0, 0, 0.032f}, {half * 2.f + 0.016f, 0.06f});
    mesh.With({.finish = {.glow = 0.6f}});
    mesh.Quad({-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, {-half, 0});
    return mesh.TakeMesh();
}

}  // namespace

GameObject& AddTyre(GameObject& slot, const std::string& model, int rimSize, CarForm form) {
    return AddWheelPart(slot, "tyres", model, rimSize, form, WheelMeshes::Tyre);
}

GameObject& AddRim(GameObject& slot, const std::string& model, int rimSize, CarForm form) {
    return AddWheelPart(slot, "rims", model, rimSize, form, WheelMeshes::Rim);
}

GameObject& AddSpoiler(GameObject& slot, const std::string& model) {
    static Cache<std::string, MeshPtr> meshes;
    return AddPart(slot, model, meshes.Get(model, [&] {
        MeshBuilder mesh;
        // The pieces go into one mesh, each at its own place, so a spoiler is a single part. It is
        // built at one fineness whatever the car's form, which is why the model alone is the key.
        for (const Json& piece : Recipe("spoilers", model).Items()) {
            Solids::Add(mesh, piece, piece["at"].As<Vec3>(), Colors::White, Fineness::Race);
        }
        return mesh.TakeMesh();
    }));
}

GameObject& AddPlate(GameObject& slot, const std::string& model) {
    static const MeshPtr mesh = PlateMesh();
    static Cache<std::string, TexturePtr> faces;
    // Plates differ only in their texture: the mesh above is shared by all of them, and each
    // model's face is painted once.
    const TexturePtr face = faces.Get(model, [&] { return PlateFace(Recipe("plates", model)); });
    GameObject& plate = slot.CreateChild(model);
    plate.AddComponent<MeshRenderer>(mesh, Material{.texture = face});
    return plate;
}

Material Paint(Color color, std::string_view finish) {
    // Any other finish, including a misspelt one, counts as plain paint with no metal.
    const float metal = finish == "metallic" ? 0.3f : finish == "pearl" ? 0.12f : 0;
    return {.shading = Shading::Glossy, .color = color, .metal = metal};
}

}  // namespace nm::CarParts
