/*
 * Registers eleven race scenes: two maps in five themes each, and the event. Each keeps its own
 * RoadOrder until it is loaded. BuildRaceScene then loads the road pieces once, lays the lead-in
 * from them and gives them to the road as well. The camera, the input and the HUD follow, and
 * GameController receives them all in a RaceStage.
 */
#include "app/race_scenes.h"

#include "art/props/race_markers.h"
#include "art/roads/road_thumbnail.h"
#include "art/roads/scenery.h"
#include "core/audio/music_manager.h"
#include "core/data/enum_names.h"
#include "core/ui/camera_render_manager.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/ui_manager.h"
#include "race/camera/camera_controller.h"
#include "race/camera/curved_world.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/road_triggers.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

constexpr float NearSightDistance = 150;

// The route begins here. The fly-in looks back beyond that, at a stretch that is only for show.
constexpr float RouteStartZ = -100;
constexpr int LeadInPieces = 6;

// Markers are placed within sight, so they rise from the road instead of popping up.
constexpr float MarkerRiseTime = 0.5f;

// The reach is set layer by layer: things on the Near layer stop at 150, while those on Middle and
// Far are seen to the full SightDistance.
Camera& AddCamera(GameObject& root) {
    GameObject& object = root.CreateChild("Camera");
    auto& camera = object.AddComponent<Camera>();
    auto& reach = object.AddComponent<CameraRenderManager>().camLength;
    reach[static_cast<size_t>(Layer::Near)] = NearSightDistance;
    reach[static_cast<size_t>(Layer::Middle)] = reach[static_cast<size_t>(Layer::Far)] = SightDistance;
    return camera;
}

void AddLeadIn(GameObject& root, std::vector<RoadPiece> pieces) {
    // Pieces with tunnels are left out of the lead-in. The list is this function's own copy, so
    // the road still gets all of them.
    std::erase_if(pieces, [](const RoadPiece& piece) { return !piece.tunnels.empty(); });
    // The check for an empty list also keeps the modulo below from dividing by zero.
    for (size_t i = 0; i < LeadInPieces && !pieces.empty(); ++i) {
        GameObject& object = root.CreateChild("Lead-in");
        // Laid backwards from the start of the route: the first piece is placed one PieceLength
        // behind -100, the sixth six lengths behind. With four pieces to choose from, the order is
        // 0, 1, 2, 3, 0, 1.
        object.transform().SetLocalPosition(Axis::Forward * (RouteStartZ - (i + 1) * RoadLayout::PieceLength));
        pieces[i % pieces.size()].build(object);
    }
}

void Rise(GameObject& marker) {
    // Only the height starts at zero; the marker has its full width and depth from the first
    // frame.
    marker.transform().SetLocalScale({1, 0, 1});
    Tweens::Scale(marker, marker.transform(), 1.f, MarkerRiseTime);
}

RoadSpawn& AddRoad(GameObject& root, std::vector<RoadPiece> pieces) {
    auto& road = root.CreateChild("Road").AddComponent<RoadSpawn>();
    road.MakePiecesAhead(std::move(pieces));
    road.finishPrefab = [](GameObject& marker) {
        marker.AddComponent<FinishTrigger>();
        Rise(marker);
    };
    // What rises here is the object that BuildCheckpoint returns.
    road.stagePrefab = [](GameObject& marker) { Rise(BuildCheckpoint(marker)); };
    return road;
}

// The one-way choice is read from the route when the scene is built, not when it is registered, so
// the route must be set up before the load. The HUD also needs UIIngame to be registered, since
// the result of GetUI is dereferenced unchecked.
void BuildRaceScene(GameObject& root, const RoadOrder& setting) {
    LetRoadThumbnailsGo();  // no menu of the race shows them
    MusicManager::LetIdleTunesGo();
    // The race lays its road from the same pieces, which are made while the race scene waits for its start.
    const std::vector<RoadPiece> pieces = LoadRoadPieces(setting.folder(), TheRoute().raceSetup().isOneWay);
    AddLeadIn(root, pieces);
    root.CreateChild("CurvedWorld").AddComponent<CurvedWorld>();

    Camera& camera = AddCamera(root);
    auto& input = root.CreateChild("Input").AddComponent<InputManager>();
    const RaceStage stage{
        .roadSpawn = AddRoad(root, pieces),
        .cameraController = camera.gameObject().AddComponent<CameraController>(camera),
        .hud = root.CreateChild("HUD").AddComponent<UIIngameController>(*UIManager::GetUI<UIIngame>(), input),
        .raceScene = setting.raceScene,
        .theme = setting.theme,
    };
    root.CreateChild("Race").AddComponent<GameController>(camera, stage);
}

void Register(const std::string& name, const RoadOrder& setting) {
    // Captured by copy, because the callers pass a temporary that is gone long before the scene
    // loads.
    Scenes::Register(name, [setting](GameObject& root) { BuildRaceScene(root, setting); });
}

}  // namespace

void RegisterRaceScenes() {
    using enum ThemeOption;
    for (const std::string map : {"_desert", "_forest"}) {
        for (const ThemeOption theme : {Day, Sunset, Night, Rain, Winter}) {
            Register(map + "_" + ToLower(NameOf(theme)), {.raceScene = map, .theme = theme});
        }
    }
    Register("_eventA", {.mode = ModeOption::Event});
}

}  // namespace nm
