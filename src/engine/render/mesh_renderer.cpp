/*
 * Lists enabled mesh renderers on a shared roster, and copies one onto another object.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/roster.h"

namespace nm {

void MeshRenderer::OnEnable() {
    Roster<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    Roster<MeshRenderer>::Remove(*this);
}

void MeshRenderer::CopyTo(GameObject& copy) const {
    // Mesh pointers are shared, not cloned, so an edited mesh changes for both renderers.
    auto& twin = copy.AddComponent<MeshRenderer>(mesh, material);
    twin.farMeshes = farMeshes;
    twin.instances = instances;
    twin.castsShadows = castsShadows;
    twin.shadowMesh = shadowMesh;
    twin.receivesShadows = receivesShadows;
    twin.detail = detail;
    twin.SetEnabled(enabled());
}

}  // namespace nm
