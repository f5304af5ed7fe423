#pragma once

#include "art/geometry/mesh_builder.h"
#include "art/props/pickups.h"

namespace nm {

// Centred on the origin, and between one and two metres tall.
MeshPtr PickupMesh(PickupKind kind);
// A framed tile that shows its whole texture on both faces.
MeshPtr LetterTileMesh();

}  // namespace nm
