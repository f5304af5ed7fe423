/*
 * Builds geometry anew for each view, with positions relative to the view's origin. MeshFor
 * empties its one mesh, has the subclass's Build fill it, and gives it out, or null if no index
 * was added. The next call overwrites that mesh, so a result must be used before MeshFor runs for
 * another view.
 */
#include "engine/render/facing_renderer.h"

#include "engine/render/builtin_textures.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace nm {

FacingRenderer::FacingRenderer()
    : material{.shading = Shading::Unlit,
               .blend = Blend::Additive,
               .texture = BuiltinTextures::softDot(),
               .doubleSided = true} {}

void FacingRenderer::OnEnable() {
    Roster<FacingRenderer>::Add(*this);
}

void FacingRenderer::OnDisable() {
    Roster<FacingRenderer>::Remove(*this);
}

const Mesh* FacingRenderer::MeshFor(const View& view) {
    MeshData& quads = mesh.Edit();
    quads.vertices.clear();
    quads.indices.clear();
    Build(view, quads);
    return quads.indices.empty() ? nullptr : &mesh;
}

void FacingRenderer::AddQuad(MeshData& quads, const Vec3& center, const Vec3& right, const Vec3& up, Color color) {
    const auto first = static_cast<uint32_t>(quads.vertices.size());
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        // The texture's v runs downwards: uv (0, 0) lands at centre - right + up, the top left.
        quads.vertices.push_back(
            {.position = center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), .uv = uv, .color = color});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(first + corner);
}

void Billboards::Build(const View& view, MeshData& quads) const {
    const Mat4 toView = transform().MatrixFrom(view.origin);
    // Halved because AddQuad reaches this far to both sides of the centre, so a sprite's size is
    // its full width and height.
    const Vec3 right = view.rotation * Axis::Right * 0.5f;
    const Vec3 up = view.rotation * Axis::Up * 0.5f;
    for (const Sprite& sprite : sprites) {
        const Vec3 center = toView * Vec4{sprite.position, 1};
        AddQuad(quads, center - Normalized(center) * pull, right * sprite.size.x, up * sprite.size.y, sprite.color);
    }
}

void LineRenderer::Build(const View& view, MeshData& quads) const {
    // Also keeps `last` from wrapping below zero and the division by it from being by zero.
    if (points.size() < 2) return;
    const uint32_t last = points.size() - 1;
    for (uint32_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / last;
        const Vec3 point = view.Relative(points[i]);
        const Vec3 along = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        // The point is relative to the camera, so it is also the line of sight; the cross product
        // is square to that and to the line, which turns the ribbon's flat side to the viewer.
        const Vec3 across = Normalized(glm::cross(along, point)) * width.Evaluate(t);
        for (const float side : {0.f, 1.f}) {
            quads.vertices.push_back(
                {.position = point + across * (side - 0.5f), .uv = {0.5f, side}, .color = color.Evaluate(t)});
        }
        if (i == last) break;
        // Two vertices per point: segment 1 joins 2, 3, 4 and 3, 5, 4.
        for (const uint32_t corner : {0, 1, 2, 1, 3, 2}) quads.indices.push_back(2 * i + corner);
    }
}

LensFlare::LensFlare() {
    constexpr int OverEverything = 1000;
    material.order = OverEverything;
    material.fog = false;
}

void LensFlare::Build(const View& view, MeshData& quads) const {
    const Vec3 toLight = directional ? transform().forward() : view.Relative(transform().precisePosition());
    const Vec3 seen = glm::conjugate(view.rotation) * toLight;
    // A light behind the camera makes no flare, and the division by z below needs it positive.
    if (seen.z <= 0) return;

    // Laid out one metre ahead, and drawn just behind the near plane.
    const float halfHeight = std::tan(view.lens.fieldOfView * DegToRad / 2);
    const Vec2 light = Vec2{seen} / seen.z;
    const Vec2 towardsEdge = glm::abs(light) / (Vec2{view.aspect(), 1} * halfHeight);
    const float strength = brightness * SmoothStep(1.15f, 0.85f, std::max(towardsEdge.x, towardsEdge.y));
    if (strength <= 0) return;
    const glm::mat3 axes = glm::mat3_cast(view.rotation) * (view.lens.nearPlane * 1.05f);
    for (const Spot& spot : spots) {
        const float radius = spot.size * halfHeight;
        // An offset above 1 carries the spot past the middle to the side opposite the light.
        AddQuad(quads, axes * Vec3{light * (1 - spot.offset), 1}, axes[0] * radius, axes[1] * radius,
                spot.color.WithAlpha(spot.color.a * strength));
    }
}

}  // namespace nm
