/*
 * Keeps one picture for each road folder, photographed from a small scene of scenery, sample road
 * and fixed camera. RoadThumbnail hands out the picture and leaves the building of the scene to a
 * callback. LetRoadThumbnailsGo releases the pictures and notes which ones reported that they were
 * let go, and RetakeRoadThumbnails asks for just those again.
 */
#include "art/roads/road_thumbnail.h"

#include <map>
#include <set>

#include "art/roads/road_piece.h"
#include "art/roads/road_style.h"
#include "art/roads/scenery.h"
#include "engine/platform/screen.h"
#include "engine/render/photo_steps.h"
#include "engine/spline/mesh_deformer.h"

namespace nm {
namespace {

// The largest that a screen laid out at 1920 by 1080 shows it, shrunk with a smaller screen.
Size ThumbnailSize() {
    constexpr Size Largest{896, 504};
    constexpr Vec2 Layout{1920, 1080};
    // A screen of 1280 by 720 shrinks the picture by 2/3, to 597 by 336; one above 1920 by 1080
    // leaves it at 896 by 504. The lower limit of 16 by 9 keeps a tiny window from giving a size
    // of zero.
    const float shrink = std::min({1.f, Screen::size().x / Layout.x, Screen::size().y / Layout.y});
    return glm::max(Size{Vec2{Largest} * shrink}, Size{16, 9});
}

Photo Stage(GameObject& subject, const std::string& folder, Size size) {
    const Atmosphere air = BuildScenery(subject, folder).GetComponent<Environment>()->atmosphere;
    LaySampleRoad(subject, folder, false, RoadStyle::Load(folder)->map["thumbnail"].AsList<int>());
    return {.size = size,
            .position = {2.5f, 3.6f, 26},
            .lookAt = {0, 9, 142},
            .lens = {.fieldOfView = 48},
            .atmosphere = air,
            .showsSky = true};
}

std::map<std::string, TexturePtr>& Pictures() {
    static std::map<std::string, TexturePtr> pictures;
    return pictures;
}

// Those that have been taken once, and so are taken again after a race.
std::set<TexturePtr>& Taken() {
    static std::set<TexturePtr> pictures;
    return pictures;
}

}  // namespace

TexturePtr RoadThumbnail(const std::string& folder) {
    // A reference into the map, so a new picture is stored by assigning it. Its size is settled at
    // this first request and does not follow the screen later.
    TexturePtr& picture = Pictures()[folder];
    if (!picture) {
        const Size size = ThumbnailSize();
        picture = PhotographInSteps(size, "Road thumbnail",
                                    [folder, size](GameObject& subject) { return Stage(subject, folder, size); });
    }
    return picture;
}

void LetRoadThumbnailsGo() {
    for (const auto& [folder, picture] : Pictures()) {
        // The set is never emptied, and a picture let go in several races is still listed once.
        if (picture->LetGo()) Taken().insert(picture);
    }
}

void RetakeRoadThumbnails() {
    for (const TexturePtr& picture : Taken()) {
        if (!picture->ready()) Texture::Preload(picture);
    }
}

void LaySampleRoad(GameObject& parent, const std::string& folder, bool oneWay, const std::vector<int>& pieces) {
    constexpr double BendRadius = 1500, HillRadius = 9000;  // metres
    const std::vector<RoadPiece> all = LoadRoadPieces(folder, oneWay);
    auto& road = parent.CreateChild("Road").AddComponent<MeshDeformer>();
    // Numbers from 0 up wrap round: in a folder of 5 pieces, 7 lays piece 2.
    for (const int piece : pieces) road.Append(RoadLayout::PieceLength, all[piece % all.size()].build);
    for (int point = 1; point < road.controlPointCount(); ++point) {
        // The handles lie on the tangent at their joint.
        const double z = point * RoadLayout::PieceLength / 3.0, joint = (point + 1) / 3 * RoadLayout::PieceLength;
        // Each joint lies on a parabola that begins one piece in, so points 1 to 4 stay on the
        // straight. Point 5 has z = 166.7 and its joint at 200, so `into` is 100 and `away` is
        // 5000 - 3333 = 1667: about 1.1 m to the side and 0.19 m up.
        const double into = std::max(joint - RoadLayout::PieceLength, 0.0);
        const double away = into * into / 2 + into * (z - joint);
        road.ReassignPoint(point, {away / BendRadius, away / HillRadius, z});
    }
    road.Deform();
}

}  // namespace nm
