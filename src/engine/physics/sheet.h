#pragma once

#include <memory>

#include "engine/physics/bullet.h"
#include "engine/render/mesh.h"

// The geometry of MeshCollider::Kind::Sheet, and its contacts. A general mesh test pushes a fast body back from the
// inner edges that it crosses; this one holds the body's corners in front of the faces and knows no edges.
namespace nm {

std::unique_ptr<btCollisionShape> MakeSheet(const MeshData& mesh);
void RegisterSheetContacts(btCollisionDispatcher& dispatcher);

}  // namespace nm
