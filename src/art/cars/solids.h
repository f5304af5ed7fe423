#pragma once

#include "art/cars/fineness.h"
#include "art/geometry/mesh_builder.h"

namespace nm {

class Json;

// The free-standing pieces of recipes: boxes, balls, tubes, fins, wings, turned shapes and exhaust pipes.
namespace Solids {

// False for a detail that is cut into the surface instead.
bool Describes(const Json& detail);
// The least fineness at which a detail is built.
Fineness LeastFineness(const Json& detail);
// Adds the piece at an anchor and, unless that lies in the middle, at the anchor's mirror image.
void Add(MeshBuilder& mesh, const Json& detail, const Vec3& anchor, Color accent, Fineness fineness);

}  // namespace Solids
}  // namespace nm
