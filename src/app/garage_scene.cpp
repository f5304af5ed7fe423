/*
 * Builds the garage scene from the layout in cars/showroom.json. It makes the showroom, one
 * viewpoint for each CustomizeType, an orbit that carries the camera, and a fly-through shot with
 * its paths. The orbit and the fly-through share one camera, and the fly-through waits switched
 * off. GarageControler is made last because it takes all these parts.
 */
#include "app/garage_scene.h"

#include "art/roads/road_thumbnail.h"
#include "core/audio/music_manager.h"
#include "engine/base/json.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/step_interpolation.h"
#include "garage/showroom/cut_scene_manager.h"
#include "garage/showroom/garage_controler.h"
#include "garage/showroom/rotation.h"

namespace nm {
namespace {

// In the order of CustomizeType.
constexpr std::array StateNames{"Color", "Rim", "Tire", "Spoiler", "Plate", "None", "Home", "SelectCarMission",
                                "Power"};
// A CustomizeType added without a name here stops the build. Only the count is checked: two names
// in the wrong order would still compile and swap their camera states.
static_assert(StateNames.size() == CustomizeTypeCount);

// The position is set first, as the direction to lookAt depends on it.
Transform& AddViewpoint(GameObject& parent, std::string name, const Vec3& position, const Vec3& lookAt) {
    Transform& viewpoint = parent.CreateChild(std::move(name)).transform();
    viewpoint.SetPosition(position);
    viewpoint.LookAt(lookAt);
    return viewpoint;
}

// The result is indexed by CustomizeType. Its targets point at transforms of objects created under
// root, so they are valid only as long as that scene is.
std::array<CameraCustomConfig, CustomizeTypeCount> AddCameraStates(GameObject& root, const Json& layout) {
    const Vec3 pivot = layout["pivot"].As<Vec3>();
    std::array<CameraCustomConfig, CustomizeTypeCount> configs;
    for (int i = 0; i < CustomizeTypeCount; ++i) {
        const Json state = layout["states"][StateNames[i]];
        // A direction from the pivot, turned by the two angles. With both at 0 it is
        // Axis::Forward, so a distance of 5 puts the viewpoint 5 units along it, looking back at
        // the pivot. The minus makes a positive "up" raise the viewpoint.
        const Vec3 outwards = Euler(-state["up"].As<float>(), state["around"].As<float>(), 0) * Axis::Forward;
        configs[i] = {
            .target = &AddViewpoint(root, StateNames[i], pivot + outwards * state["distance"].As<float>(), pivot),
            .framing = {state["fieldOfView"].As<float>(), state["shift"].As<Vec2>()},
            .canDrag = state.Get("canDrag", true)};
    }
    return configs;
}

Rotation& AddOrbit(GameObject& root, const Json& layout) {
    GameObject& pivot = root.CreateChild("CameraPivot");
    pivot.transform().SetPosition(layout["pivot"].As<Vec3>());
    auto& orbit = pivot.AddComponent<Rotation>(pivot.transform(), pivot.CreateChild("CameraHolder").transform());
    const Json settings = layout["orbit"];
    // Each range is a pair in the layout, with the lower limit first.
    const Vec2 pitch = settings["pitch"].As<Vec2>(), distance = settings["distance"].As<Vec2>();
    const Vec2 speed = settings["speed"].As<Vec2>();
    orbit.minOrbitX = pitch.x;
    orbit.maxOrbitX = pitch.y;
    orbit.minDistance = distance.x;
    orbit.maxDistance = distance.y;
    orbit.rotateSpeedX = speed.x;
    orbit.rotateSpeedY = speed.y;
    orbit.zoomSensitivity = settings["zoomSensitivity"].As<float>();
    return orbit;
}

// While it is active, it carries the camera along with its parent.
GameObject& AddFlyThroughCamera(GameObject& targetPoint, Camera& camera, const Json& layout) {
    GameObject& object = targetPoint.CreateChild("CameraFlyThrough");
    // Switched off before the rig is added, so that building the scene does not hand the camera to
    // the fly-through.
    object.SetActive(false);
    auto& shot = object.AddComponent<VirtualCamera>();
    // The far plane is the camera's own, so a change to this shot does not alter how far one sees.
    shot.lens = {.fieldOfView = layout["flyThroughFieldOfView"].As<float>(), .farPlane = camera.lens.farPlane};
    auto& rig = object.AddComponent<CameraRig>(camera);
    rig.AddState("FlyThrough", shot);
    rig.Play("FlyThrough");
    return object;
}

// The paths are listed in the order of the layout. The list holds plain pointers; the components
// belong to their "Path" objects.
void AddFlyThroughPaths(CutSceneManager& cutScenes, const Json& layout) {
    for (const Json& leg : layout["flyThrough"].Items()) {
        GameObject& object = cutScenes.gameObject().CreateChild("Path");
        auto& path = object.AddComponent<CutScenePath>(
            AddViewpoint(object, "Start", leg["from"].As<Vec3>(), leg["lookFrom"].As<Vec3>()));
        path.endPoint = &AddViewpoint(object, "End", leg["to"].As<Vec3>(), leg["lookTo"].As<Vec3>());
        path.time = leg["time"].As<float>();
        cutScenes.listCutScenePaths.push_back(&path);
    }
}

}  // namespace

void BuildGarageScene(GameObject& root) {
    // BuildRaceScene lets go of the thumbnails and the idle tunes, so each return to the garage
    // has to ask for them again.
    RetakeRoadThumbnails();
    MusicManager::PrepareTunes();
    const Json layout = Json::Load("cars/showroom.json");
    const Showroom showroom = BuildShowroom(root);
    // One unit thick and centred half a unit down, so its top lies at height 0.
    root.CreateChild("Ground").AddComponent<BoxCollider>(Vec3{10, 1, 10}, Vec3{0, -0.5f, 0});

    const auto states = AddCameraStates(root, layout);
    Rotation& orbit = AddOrbit(root, layout);
    // The orbit starts from the Home viewpoint, so the camera states must exist by now.
    orbit.ResetCamState(*states[static_cast<int>(CustomizeType::Home)].target);
    auto& camera = orbit.cameraObject.gameObject().CreateChild("Camera").AddComponent<Camera>();

    GameObject& targetPoint = root.CreateChild("TargetPoint");
    targetPoint.AddComponent<StepInterpolation>();
    GameObject& flyThrough = AddFlyThroughCamera(targetPoint, camera, layout);
    auto& cutScenes = root.CreateChild("CutScenes").AddComponent<CutSceneManager>(flyThrough, targetPoint.transform());
    AddFlyThroughPaths(cutScenes, layout);

    root.CreateChild("GarageControler")
        .AddComponent<GarageControler>(GarageControler::Parts{showroom, camera, orbit, flyThrough, cutScenes, states});
}

}  // namespace nm
