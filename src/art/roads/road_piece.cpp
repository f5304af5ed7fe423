/*
 * Turns a road folder into pieces that can be laid many times over from meshes composed once.
 * LoadRoadPieces reads the style, finds or creates the Workshop for that folder and direction, and
 * hands out pieces whose functions hold on to it. Running `build` or `make` composes the meshes of
 * that index on first use and takes them from the cache afterwards. MakeNextPiece uses `make` to
 * do this work ahead of the laying.
 */
#include "art/roads/road_piece.h"

#include <algorithm>

#include "art/cars/cache.h"
#include "art/roads/lamp_glows.h"
#include "art/roads/piece_meshes.h"
#include "art/roads/tunnel.h"
#include "art/roads/weather.h"

namespace nm {
namespace {

void AddPart(GameObject& piece, const PieceMeshes::Part& part) {
    GameObject& child = piece.CreateChild(part.name);
    child.SetLayer(part.layer);
    auto& renderer = child.AddComponent<MeshRenderer>(part.mesh, part.material);
    renderer.farMeshes = part.farMeshes;
    renderer.shadowMesh = part.shadowMesh;
    // A part without a shadow mesh casts no shadow; its visible mesh is not used instead.
    renderer.castsShadows = part.shadowMesh != nullptr;
    renderer.receivesShadows = part.receivesShadows;
    renderer.detail = part.detail;
}

void Assemble(GameObject& piece, const PieceMeshes& meshes) {
    for (const PieceMeshes::Part& part : meshes.parts) AddPart(piece, part);
    for (const Prop::Light& light : meshes.lights) {
        GameObject& foot = piece.CreateChild("Lamp");
        foot.transform().SetLocalPosition({light.position.x, 0, light.position.z});
        // The width is 4 * 3.75 + 2 * 0.5 = 16 m, so a lamp at x = -7.5 hangs over the road and
        // one at x = 8 does not.
        const bool overRoad = std::abs(light.position.x) < RoadLayout::Width / 2;
        foot.AddComponent<Lamp>(Lamp::Looks{light.position.y, light.color, light.halo, overRoad});
    }
    if (meshes.hasTunnel) {
        GameObject& middle = piece.CreateChild("Shelter");
        middle.transform().SetLocalPosition({0, 0, (Tunnel::From + Tunnel::To) / 2});
        middle.AddComponent<Shelter>(Tunnel::To - Tunnel::From);
    }
}

// Makes each piece of a road when it is first laid.
class Workshop {
public:
    // `props` is built from the member `style`, not from the parameter that was moved from, so
    // `style` has to stay declared above `props`.
    Workshop(RoadStyle roadStyle, bool oneWay) : style(std::move(roadStyle)), props(style), oneWay(oneWay) {}

    const PieceMeshes& Piece(const Json& recipe, size_t index) {
        return made.Get(index, [&] { return ComposePiece(style, props, recipe, oneWay, index + 1); });
    }

    bool Has(size_t index) const { return made.Has(index); }

private:
    RoadStyle style;
    PropLibrary props;
    bool oneWay;
    Cache<size_t, PieceMeshes> made;
};

// The lead-in of a race scene and the race's road are laid from the same pieces.
WeakCache<std::pair<std::string, bool>, Workshop> workshops;

}  // namespace

std::vector<RoadPiece> LoadRoadPieces(const std::string& folder, bool oneWay) {
    const std::optional<RoadStyle> style = RoadStyle::Load(folder);
    if (!style) return {};
    const auto workshop = workshops.Get({folder, oneWay}, [&] { return std::make_shared<Workshop>(*style, oneWay); });
    std::vector<RoadPiece> pieces;
    for (const Json& recipe : style->map["pieces"].Items()) {
        for (int variant = 0; variant < recipe.Get("variants", 1); ++variant) {
            // The index is also the cache key, so recipes and variants must be walked in the same
            // order at every load. If the first recipe has 2 variants, the second begins at index
            // 2.
            const size_t index = pieces.size();
            RoadPiece& piece = pieces.emplace_back();
            // Both functions capture copies of the recipe, the index and the shared pointer, so
            // they outlive this call and keep the workshop alive.
            piece.build = [=](GameObject& object) { Assemble(object, workshop->Piece(recipe, index)); };
            piece.make = [=] {
                if (workshop->Has(index)) return false;
                workshop->Piece(recipe, index);
                return true;
            };
            if (recipe.Get("tunnel", false)) piece.tunnels = {{Tunnel::From, Tunnel::To}};
            piece.lightOn = style->headlights;
            piece.shadowLong = style->longShadows;
        }
    }
    return pieces;
}

bool MakeNextPiece(const std::vector<RoadPiece>& pieces) {
    // The search stops at the first `make` that returns true, so one call composes at most one
    // piece. An empty list gives false.
    return std::ranges::any_of(pieces, [](const RoadPiece& piece) { return piece.make(); });
}

}  // namespace nm
