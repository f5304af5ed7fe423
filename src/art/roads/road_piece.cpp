#include "art/roads/road_piece.h"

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
    renderer.castsShadows = part.shadowMesh != nullptr;
    renderer.receivesShadows = part.receivesShadows;
    renderer.detail = part.detail;
}

void Assemble(GameObject& piece, const PieceMeshes& meshes) {
    for (const PieceMeshes::Part& part : meshes.parts) AddPart(piece, part);
    for (const Prop::Light& light : meshes.lights) {
        GameObject& foot = piece.CreateChild("Lamp");
        foot.transform().SetLocalPosition({light.position.x, 0, light.position.z});
        const bool overRoad = std::abs(light.position.x) < RoadLayout::Width / 2;
        foot.AddComponent<Lamp>(Lamp::Looks{light.position.y, light.color, light.halo, overRoad});
    }
    if (meshes.hasTunnel) {
        GameObject& middle = piece.CreateChild("Shelter");
        middle.transform().SetLocalPosition({0, 0, (Tunnel::From + Tunnel::To) / 2});
        middle.AddComponent<Shelter>(Tunnel::To - Tunnel::From);
    }
}

}  // namespace

std::vector<RoadPiece> LoadRoadPieces(const std::string& folder, bool oneWay) {
    const std::optional<RoadStyle> style = RoadStyle::Load(folder);
    if (!style) return {};
    PropLibrary props{*style};
    std::vector<RoadPiece> pieces;
    for (const Json& recipe : style->map["pieces"].Items()) {
        for (int variant = 0; variant < recipe.Get("variants", 1); ++variant) {
            const auto meshes = std::make_shared<PieceMeshes>(ComposePiece(*style, props, recipe, oneWay, pieces.size() + 1));
            RoadPiece& piece = pieces.emplace_back();
            piece.build = [meshes](GameObject& object) { Assemble(object, *meshes); };
            if (meshes->hasTunnel) piece.tunnels = {{Tunnel::From, Tunnel::To}};
            piece.lightOn = style->headlights;
            piece.shadowLong = style->longShadows;
        }
    }
    return pieces;
}

}  // namespace nm
