/*
 * Fills a View from a camera, the current environment, the render quality and the two rosters,
 * filtering nothing: the culling mask and distances only travel along.
 */
#include "engine/render/view.h"

#include "engine/render/facing_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/roster.h"

namespace nm {

// Without a current environment the atmosphere is a default one. The sky flag and the clock time,
// not named here, take their defaults from the struct, so the time is that of this call. The
// renderers are raw pointers, which the View doesn't keep alive.
View View::Through(const Camera& camera, Size size) {
    const Environment* environment = Environment::current();
    return {.origin = camera.transform().precisePosition(),
            .rotation = camera.transform().rotation(),
            .lens = camera.lens,
            .size = size,
            .cullingMask = camera.cullingMask,
            .layerCullDistances = camera.layerCullDistances,
            .atmosphere = environment ? environment->atmosphere : Atmosphere{},
            .quality = Renderer::quality(),
            .meshes = Roster<MeshRenderer>::all(),
            .facing = Roster<FacingRenderer>::all()};
}

}  // namespace nm
