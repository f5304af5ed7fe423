/*
 * Spreads the taking of a photograph over calls to Next, each doing one step and returning nothing
 * until the halved picture is ready. What is done next follows from the members: a developed
 * picture is handed out first, a missing subject is built, and unready textures are prepared
 * before anything is drawn. PhotographInSteps feeds these steps to a texture.
 */
#include "engine/render/photo_steps.h"

#include <memory>

#include "engine/base/time.h"
#include "engine/render/facing_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/preparation.h"

namespace nm {
namespace {

// Searches depth first, an object's own components before its children; null means that every
// texture found is ready.
const Texture* FirstUnpainted(const GameObject& object) {
    for (const auto& component : object.components()) {
        const Material* material = nullptr;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get())) material = &mesh->material;
        if (auto* facing = dynamic_cast<FacingRenderer*>(component.get())) material = &facing->material;
        if (material && material->texture && !material->texture->ready()) return material->texture.get();
    }
    for (const GameObject* child : object.children()) {
        if (const Texture* texture = FirstUnpainted(*child)) return texture;
    }
    return nullptr;
}

}  // namespace

PhotoSteps::PhotoSteps(std::string name, std::function<Photo(GameObject& subject)> stage)
    : name(std::move(name)), stage(std::move(stage)) {}

std::optional<Bitmap> PhotoSteps::Next() {
    // The exchange empties the member, so a further call begins a new photograph.
    if (developed) return std::exchange(developed, std::nullopt)->Halved();
    if (!subject) {
        GameObject& built = GameObject::Create(name);
        built.SetActive(false);
        photo = stage(built);
        subject = built;
        return std::nullopt;
    }
    if (const Texture* texture = FirstUnpainted(*subject)) {
        texture->Prepare();
        return std::nullopt;
    }
    // A step for each kind of draw new to the driver only where steps are frames; at once, the photograph draws them.
    if (Preparation::SpreadsOverFrames() && Renderer::RehearsePhotograph(*subject, photo)) return std::nullopt;
    // Building a lost subject again overwrites photo, its time included, so the first time is kept
    // apart and put back.
    if (!firstTakenAt) firstTakenAt = photo.time.value_or(Time::now());
    photo.time = firstTakenAt;
    developed = Renderer::PhotographAtTwiceTheSize(*subject, photo);
    subject->DestroyImmediate();
    subject = nullptr;
    return std::nullopt;
}

TexturePtr PhotographInSteps(Size size, std::string name, std::function<Photo(GameObject& subject)> stage) {
    const auto steps = std::make_shared<PhotoSteps>(std::move(name), std::move(stage));
    // The lambda shares ownership of the steps, which keeps their state alive between calls.
    return Texture::InSteps(
        size, [steps] { return steps->Next(); }, TextureSettings{.photographs = true});
}

}  // namespace nm
