#include "art/roads/road_thumbnail.h"

#include "art/cars/cache.h"
#include "art/roads/road_piece.h"
#include "art/roads/road_style.h"
#include "art/roads/scenery.h"
#include "engine/render/renderer.h"
#include "engine/spline/mesh_deformer.h"

namespace nm {
namespace {

constexpr Size ThumbnailSize{896, 504};

Bitmap Shoot(const std::string& folder) {
    GameObject& subject = GameObject::Create("Road thumbnail");
    subject.SetActive(false);
    const Atmosphere air = BuildScenery(subject, folder).GetComponent<Environment>()->atmosphere;
    LaySampleRoad(subject, folder, false, RoadStyle::Load(folder)->map["thumbnail"].AsList<int>());
    Bitmap picture = Renderer::Photograph(subject, {.size = ThumbnailSize,
                                                    .position = {2.5f, 3.6f, 26},
                                                    .lookAt = {0, 9, 142},
                                                    .lens = {.fieldOfView = 48},
                                                    .atmosphere = air,
                                                    .showsSky = true});
    subject.DestroyImmediate();
    return picture;
}

}  // namespace

TexturePtr RoadThumbnail(const std::string& folder) {
    static Cache<std::string, TexturePtr> pictures;
    return pictures.Get(folder,
                        [&] { return std::make_shared<Texture>(ThumbnailSize, [folder] { return Shoot(folder); }); });
}

void LaySampleRoad(GameObject& parent, const std::string& folder, bool oneWay, const std::vector<int>& pieces) {
    constexpr double BendRadius = 1500, HillRadius = 9000;  // metres
    const std::vector<RoadPiece> all = LoadRoadPieces(folder, oneWay);
    auto& road = parent.CreateChild("Road").AddComponent<MeshDeformer>();
    for (const int piece : pieces) road.Append(RoadLayout::PieceLength, all[piece % all.size()].build);
    for (int point = 1; point < road.controlPointCount(); ++point) {
        // The handles lie on the tangent at their joint.
        const double z = point * RoadLayout::PieceLength / 3.0, joint = (point + 1) / 3 * RoadLayout::PieceLength;
        const double into = std::max(joint - RoadLayout::PieceLength, 0.0);
        const double away = into * into / 2 + into * (z - joint);
        road.ReassignPoint(point, {away / BendRadius, away / HillRadius, z});
    }
    road.Deform();
}

}  // namespace nm
