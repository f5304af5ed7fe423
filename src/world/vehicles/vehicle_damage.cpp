/*
 * Turns a collision into lasting marks: broken glass, dented meshes, a damage number and a call to
 * the detachable parts. InitDamage has to come first, as it gathers the panels and parts that
 * Collision walks through. Collision drops blows that come too soon or too weakly, then DeformMesh
 * bends each panel and Dented places the single vertices. DetachWheel works apart from this and
 * swaps a wheel for a loose copy.
 */
#include "world/vehicles/vehicle_damage.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "world/vehicles/detachable_part.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {
namespace {

constexpr float CoolDown = 2;  // seconds
// The impact speed that pushes a vertex by a metre.
constexpr float SpeedPerMetre = 50;      // m/s
constexpr float NoiseScale = 1 / 500.f;  // metres of crumple per unit of noise
// Damage is counted in thousands, of newton seconds and of kilograms.
constexpr float DamageUnit = 1000;
constexpr float WheelMass = 20;  // kilograms

int DamageNumber(const Collision& collision) {
    const float weight = collision.otherBody ? collision.otherBody->mass() / DamageUnit : 1;
    // An impulse of 6000 against a body of 1500 kg gives 6 * 1.5 = 9; against something without a
    // body it gives 6.
    return RoundToInt(glm::length(collision.impulse) / DamageUnit * weight);
}

// Only where it was moved: elsewhere the model's own normals hold its creases.
void RefreshNormals(MeshData& mesh, const MeshData& original) {
    mesh.RecalculateNormals();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Exact comparison works because an unmoved vertex is still a plain copy of the original.
        if (mesh.vertices[i].position == original.vertices[i].position)
            mesh.vertices[i].normal = original.vertices[i].normal;
    }
}

}  // namespace

void VehicleDamage::InitDamage() {
    panels.clear();
    for (MeshRenderer* renderer : bodywork.GetComponentsInChildren<MeshRenderer>()) {
        // The mesh shown now becomes the shape that dents are measured from, so a call on a dented
        // car would take its dents as the original.
        if (renderer->mesh) panels.push_back({renderer, renderer->mesh});
    }
    const auto parts = gameObject().GetComponentsInChildren<DetachablePart>();
    detachableParts.assign(parts.begin(), parts.end());
}

void VehicleDamage::OnBroken() {
    if (std::exchange(isBroken_, true)) return;
    if (glassMesh) glassMesh->material = glassBrokenMaterial;
}

void VehicleDamage::Collision(const nm::Collision& collision) {
    if (!useDamage || Time::unscaledNow() < coolsDownAt) return;
    OnBroken();
    // Glass and cool-down come before the strength test, so even a blow too weak to dent breaks
    // the one and starts the other.
    coolsDownAt = Time::unscaledNow() + CoolDown;

    // A landing counts for less than a knock from the side, and a glancing blow for less than a square one.
    const Vec3 normal = collision.contacts.front().normal;
    // A normal along the car's up axis leaves nothing, and one at right angles to it leaves the
    // full speed.
    const Vec3 effective = collision.relativeVelocity * (1 - std::abs(glm::dot(transform().up(), normal)));
    const float squareness = std::abs(glm::dot(normal, Normalized(effective)));
    if (glm::length(effective) * squareness < minimumCollisionForce) return;

    carController.damageHealth = DamageNumber(collision);
    // A square hit at 20 m/s with a multiplier of 1 pushes by 20 / 50 = 0.4 m at the point of
    // contact.
    const Vec3 localVector = transform().InverseTransformDirection(effective) * damageMultiplier / SpeedPerMetre;
    for (Panel& panel : panels) {
        if (panel.renderer) DeformMesh(panel, collision, localVector * squareness);
    }
    for (const auto& part : detachableParts) {
        if (part) part->OnCollision(collision);
    }
}

void VehicleDamage::DeformMesh(Panel& panel, const nm::Collision& collision, const Vec3& push) const {
    const MeshData& original = panel.original->data();
    // The original is shared between cars, so the work is done on a copy. It starts from the last
    // dented shape, which lets dents add up.
    MeshData mesh = panel.dented ? panel.dented->data() : original;
    bool moved = false;
    for (const ContactPoint& contact : collision.contacts) {
        const Vec3 centre = panel.renderer->transform().InverseTransformPoint(contact.point);
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            Vec3& vertex = mesh.vertices[i].position;
            // 1 at the contact and 0 at the radius: with a radius of 0.5, a vertex 0.25 away takes
            // half the push.
            const float depth = 1 - glm::distance(centre, vertex) / damageRadius;
            if (depth <= 0) continue;
            vertex = Dented(vertex, original.vertices[i].position, push * depth);
            moved = true;
        }
    }
    // A panel out of reach keeps its present mesh, and no new one is built.
    if (!moved) return;
    RefreshNormals(mesh, original);
    panel.renderer->mesh = panel.dented = std::make_shared<Mesh>(std::move(mesh));
}

Vec3 VehicleDamage::Dented(const Vec3& vertex, const Vec3& original, const Vec3& offset) const {
    // By position and not by chance, so that the twin vertices of a crease stay together.
    const Vec3 crumple = Normalized({std::sin(1000 * vertex.y), std::sin(1000 * vertex.z), std::sin(100 * vertex.x)});
    const Vec3 moved = vertex + offset + crumple * (randomizeVertices * NoiseScale);
    // The limit is measured from the original and not from the last position, so repeated hits
    // cannot add up past it: 0.7 m becomes 0.5.
    return maximumDamage > 0 ? MoveTowards(original, moved, maximumDamage) : moved;
}

void VehicleDamage::DetachWheel(Wheel& wheel) {
    // A second call for the same wheel does nothing, so only one copy is made.
    if (!std::exchange(wheel.attached, false)) return;
    GameObject& model = wheel.wheelTransform->gameObject();
    GameObject& copy = model.Copy(*model.parent());
    model.SetActive(false);
    copy.SetLayer(Layer::Player);

    const auto renderers = copy.GetComponentsInChildren<MeshRenderer>();
    const auto size = [](const MeshRenderer* renderer) { return glm::length(renderer->mesh->bounds().size()); };
    // Taking the maximum of an empty list is undefined.
    if (!renderers.empty()) {
        const MeshRenderer& largest = *std::ranges::max(renderers, {}, size);
        GameObject& hull = copy.CreateChild("Mesh Collider");
        hull.transform().SetRotation(largest.transform().rotation());
        MeshData shape;
        // The hull child takes over only the rotation, so the scale is baked into its vertices.
        shape.Append(largest.mesh->data(), Compose(Vec3{0}, NoRotation, largest.transform().scale()));
        hull.AddComponent<MeshCollider>(std::make_shared<Mesh>(std::move(shape)), MeshCollider::Kind::Convex);
    }
    // Starting at the car's velocity, the wheel does not stop dead where it came off.
    copy.AddComponent<Rigidbody>(WheelMass).velocity = GetComponent<Rigidbody>()->velocity;
    LetFly(copy);
}

}  // namespace nm
