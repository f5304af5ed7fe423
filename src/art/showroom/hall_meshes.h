#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace nm {

// A round workshop high above a city at dusk: bays of tall windows, and bays of tools and tyres between them.
struct HallMeshes {
    static HallMeshes Make();

    MeshPtr floor;  // see-through, with the stand's rings of light
    MeshPtr walls;  // their light is in their colours
    MeshPtr furniture;
    MeshPtr city;
    TexturePtr cityWindows;
    MeshPtr signs;
    TexturePtr lettering;
};

}  // namespace nm
