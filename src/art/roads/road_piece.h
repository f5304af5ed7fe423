#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nm {

class GameObject;

// The cross-section that every road shares, in metres. X is measured from the centre line; the asphalt lies at y = 0.
namespace RoadLayout {
constexpr int LaneCount = 4;
constexpr float LaneWidth = 3.75f;
constexpr float ShoulderWidth = 0.5f;
// From the face of one rail, or tunnel wall, to the other. The road builder puts its own colliders there.
constexpr float Width = LaneCount * LaneWidth + 2 * ShoulderWidth;
// Wrecks land on level ground up to this far out.
constexpr float VergeEdge = 16;
constexpr float PieceLength = 100;
}  // namespace RoadLayout

// A straight stretch of road and its scenery, from z = 0 to RoadLayout::PieceLength. Any piece of a folder may follow
// any other, so they all have the same outline at both ends.
struct RoadPiece {
    // Where cars switch their headlights on and off, along Z.
    struct Tunnel {
        float from;
        float to;
    };

    // Gives the piece one child per mesh, each with its layer. It runs for every copy, so it shares meshes that it
    // made earlier. The children are then bent along the road, as MeshDeformer describes:
    //  - a MeshRenderer's meshes vertex by vertex, so long faces need a cut every 4 m near the road (12 m far from it);
    //  - a MeshRenderer with instances, placement by placement;
    //  - any other child as a whole, with what hangs under it.
    // Bends have a radius of 600 m or more, so scenery may reach 400 m to either side.
    std::function<void(GameObject& piece)> build;
    // Makes now the meshes that `build` puts together, which are otherwise made when the piece is first laid. False
    // if they were made already.
    std::function<bool()> make;
    std::vector<Tunnel> tunnels;
    bool lightOn = false;     // dark enough for headlights
    bool shadowLong = false;  // the sun is low
};

// The pieces of a resource folder, each as likely as the next; none for an unknown folder. Folders are
// "Road/_desert/curve/sunset" (_desert or _forest; curve or straight; day, sunset, night, rain or winter), and for
// the event road the map's alone, "Road/_desert". A two-way road has its oncoming lanes at negative X. While pieces of
// a folder are held, those loaded again share what was made for them.
std::vector<RoadPiece> LoadRoadPieces(const std::string& folder, bool oneWay);

// Makes the next piece that has not been made yet; false once every piece has been.
bool MakeNextPiece(const std::vector<RoadPiece>& pieces);

}  // namespace nm
