#pragma once

#include "art/cars/fineness.h"
#include "engine/render/mesh.h"

namespace nm {

class Json;

// Wheels of radius 1 and width 1 that turn about X and face +X.
namespace WheelMeshes {

MeshData Tyre(const Json& recipe, int rimSize, Fineness fineness);
MeshData Rim(const Json& recipe, int rimSize, Fineness fineness);
// Tyre and hub cap in one, for traffic.
MeshData Plain(Fineness fineness);

}  // namespace WheelMeshes
}  // namespace nm
