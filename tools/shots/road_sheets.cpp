/*
 * Drives a car along sample roads and turns the captured frames into contact sheets. A Stage
 * builds one scene under a single root: road and scenery stay fixed, while car, traffic and camera
 * sit in a group that Shoot moves forward, one engine step per frame. The sheet functions build a
 * Stage for a folder, adjust its camera, props or effects, call Shoot and hand the pictures to
 * Tile. Each Stage destroys its root when it goes out of scope, so one scene is cleared away
 * before the next is built. AddRoadSheets only registers the functions; nothing is drawn until a
 * sheet's make is called.
 */
#include "art/cars/car_visual.h"
#include "art/cars/traffic_visual.h"
#include "art/effects/car_effects.h"
#include "art/effects/speed_lines.h"
#include "art/props/race_markers.h"
#include "art/roads/road_piece.h"
#include "art/roads/road_thumbnail.h"
#include "art/roads/scenery.h"
#include "engine/render/renderer.h"
#include "shots/sheets.h"

namespace nm {
namespace {

constexpr Size Large{960, 540};
constexpr Size Small{640, 360};
constexpr float Speed = 45;
const std::string Themes[] = {"day", "sunset", "night", "rain", "winter"};

// A car on a sample road with traffic around it, seen from the chase camera. The whole group moves as one.
class Stage {
public:
    Stage(Engine& engine, const std::string& folder, bool oneWay, const std::vector<int>& pieces)
        : engine(engine), car(BuildCar(player, "scarlatta", CarForm::Race)), effects(BuildCarEffects(player, car)) {
        BuildScenery(root, folder);
        LaySampleRoad(root, folder, oneWay, pieces);
        // The first piece of the folder decides for the whole scene whether headlights and traffic
        // lights are on, so the folder must hold at least one piece.
        const bool dark = LoadRoadPieces(folder, oneWay).front().lightOn;
        car.headLights->SetActive(dark);
        // Half a lane to the right of the centre line. The camera shares this x, so it looks
        // straight along the car from 6.4 behind and 2.5 above.
        player.transform().SetLocalPosition({RoadLayout::LaneWidth / 2, 0, 0});
        camera.transform().SetLocalPosition({RoadLayout::LaneWidth / 2, 2.5f, -6.4f});
        camera.transform().SetLocalEulerAngles({5, 0, 0});
        AddTraffic("taxi", {1.5f, 13}, false, dark);
        // The two vehicles left of the centre line come towards the camera on a two-way road and
        // drive along with the player on a one-way road.
        AddTraffic("estate", {-0.5f, 24}, !oneWay, dark);
        AddTraffic("box_truck", {-1.5f, 44}, !oneWay, dark);
        AddTraffic("city_hatch", {0.5f, 58}, false, dark);
    }
    // Takes the group and every holder made by At with it, so references into the stage must not
    // outlive it.
    ~Stage() { root.Destroy(); }

    // Drives for that long, and arrives at `z`.
    Bitmap Shoot(Size size, float z, float seconds = 0.4f) {
        // Counts down to zero inclusive, so even zero seconds gives one step, at `z` itself. With
        // the default 0.4 s there are 25 steps: the first places the group 24 frames, or 18 m,
        // short of `z`, and the last exactly on it.
        for (int left = RoundToInt(seconds * 60); left >= 0; --left) {
            group.transform().SetLocalPosition({0, 0, z - Speed * left / 60});
            engine.Step();
        }
        // Rendering at twice the size and halving the result smooths the edges.
        return Renderer::Capture(camera, size * 2).Halved();
    }

    // The holder hangs from the root and not from the group, so what is built in it stays at its
    // place on the road while the car drives up to it.
    GameObject& At(const Vec3& position) {
        GameObject& holder = root.CreateChild("Holder");
        holder.transform().SetLocalPosition(position);
        return holder;
    }

    Engine& engine;
    // Members are initialised in this order: each object needs its parent first, the car is built
    // on `player`, and the effects need both. Moving a declaration would use a reference before it
    // is bound.
    GameObject& root = GameObject::Create("Stage");
    GameObject& group = root.CreateChild("Group");
    GameObject& player = group.CreateChild("Player");
    Camera& camera = group.CreateChild("Camera").AddComponent<Camera>();
    CarVisual car;
    CarEffects effects;

private:
    // `place` is in lanes from the centre line, and metres ahead.
    void AddTraffic(const std::string& model, const Vec2& place, bool oncoming, bool dark) {
        const TrafficVisual vehicle = BuildTrafficVehicle(group, model);
        vehicle.root->transform().SetLocalPosition({place.x * RoadLayout::LaneWidth, 0, place.y});
        vehicle.root->transform().SetLocalEulerAngles({0, oncoming ? 180 : 0, 0});
        vehicle.nightLights->SetActive(dark);
    }
};

// Eight indices, five apart, so that neighbours on the road differ: from 2 they run 2, 7, 12 and
// on to 37.
std::vector<int> PiecesFrom(int first) {
    std::vector<int> pieces;
    for (int i = 0; i < 8; ++i) pieces.push_back(first + i * 5);
    return pieces;
}

// The five themes, and the inside of the tunnel.
Bitmap ThemeSheet(Engine& engine, const std::string& map) {
    std::vector<Bitmap> pictures;
    for (const std::string& theme : Themes) {
        // Read before the new picture is added, so it runs from 0 to 4. Even themes get a one-way
        // road, odd ones a two-way road, and each starts two pieces further on.
        const auto index = static_cast<int>(pictures.size());
        Stage stage{engine, "Road/_" + map + "/curve/" + theme, index % 2 == 0, PiecesFrom(index * 2)};
        pictures.push_back(stage.Shoot(Large, 45));
    }
    const std::string folder = "Road/_" + map + "/curve/day";
    // The tunnel picture relies on the last piece of the one-way set, which is laid first so that
    // the car stands in it at 28.
    const auto last = static_cast<int>(LoadRoadPieces(folder, true).size()) - 1;
    pictures.push_back(Stage{engine, folder, true, PiecesFrom(last)}.Shoot(Large, 28));
    return Tile(pictures, 2);
}

// Every piece of a folder, from the end of the one before it.
Bitmap PieceSheet(Engine& engine, const std::string& folder, Size size, int columns) {
    std::vector<Bitmap> pictures;
    for (int piece = 0; piece < static_cast<int>(LoadRoadPieces(folder, true).size()); ++piece) {
        std::vector<int> pieces = PiecesFrom(piece);
        // Piece 0 goes in front, so the piece being shown is always the second on the road. The
        // car is then placed at 88 with a single step.
        pieces.insert(pieces.begin(), 0);
        pictures.push_back(Stage{engine, folder, true, pieces}.Shoot(size, 88, 0));
    }
    return Tile(pictures, columns);
}

// What the cameras of a start or a crash see: behind, across and from above.
Bitmap AroundSheet(Engine& engine) {
    // Position and angles are relative to the group, so they hold wherever the car is. The first
    // pose stands 8 m ahead and looks back, the second looks across from the left, the third looks
    // down from behind.
    const std::pair<Vec3, Vec3> poses[] = {
        {{0, 1.6f, 8}, {3, 170, 0}}, {{-6, 1.5f, 0}, {0, 80, 0}}, {{0, 16, -20}, {14, 0, 0}}};
    std::vector<Bitmap> pictures;
    for (const char* folder : {"Road/_desert/curve/sunset", "Road/_forest/curve/winter", "Road/_desert"}) {
        Stage stage{engine, folder, true, PiecesFrom(0)};
        // Three poses for each folder match the three columns of the sheet, so every row shows one
        // road.
        for (const auto& [position, angles] : poses) {
            stage.camera.transform().SetLocalPosition(position);
            stage.camera.transform().SetLocalEulerAngles(angles);
            pictures.push_back(stage.Shoot(Small, 90, 0));
        }
    }
    return Tile(pictures, 3);
}

Bitmap ShootPickups(Engine& engine, const std::string& folder, float distance) {
    constexpr float CarZ = 20;
    Stage stage{engine, folder, true, PiecesFrom(0)};
    // Hides the car and the traffic, which would cover the pickups. The camera must stay active,
    // as Shoot captures through it.
    for (GameObject* other : stage.group.children()) other->SetActive(other == &stage.camera.gameObject());
    // Runs one past the last kind; the extra place at the end of the row is for the letter. The
    // cast needs the kinds to be numbered from 0 without gaps.
    for (int i = 0; i <= PickupKindCount; ++i) {
        // Places are 2.1 apart from the left: -6.4, -4.3, -2.2 and so on. The camera ends 6.4
        // behind CarZ, so a distance of 3 puts the row 9.4 ahead of it.
        GameObject& holder = stage.At({i * 2.1f - 6.4f, 0, CarZ + distance});
        if (i < PickupKindCount) {
            BuildPickup(holder, static_cast<PickupKind>(i));
        } else {
            BuildLetter(holder).mesh->material.texture = LetterTexture('R');
        }
    }
    return stage.Shoot(Large, CarZ, 0.1f);
}

Bitmap PickupSheet(Engine& engine) {
    const std::string day = "Road/_desert/curve/day", night = "Road/_forest/curve/night";
    std::vector<Bitmap> pictures{ShootPickups(engine, day, 3), ShootPickups(engine, night, 3),
                                 ShootPickups(engine, day, 70)};
    {
        // The inner block ends this stage before the finish stage below is built.
        Stage stage{engine, night, true, PiecesFrom(0)};
        BuildCheckpoint(stage.At({0, 0, 60}));
        pictures.push_back(stage.Shoot(Large, 38));
    }
    Stage stage{engine, day, true, PiecesFrom(0)};
    const FinishGantry gantry = BuildFinishGantry(stage.At({0, 0, 45}));
    // Started before the shot, so the fountains have 0.8 s of driving to rise before the picture
    // is taken.
    for (ParticleSystem* fountain : gantry.fountains) fountain->Play();
    pictures.push_back(stage.Shoot(Large, 25, 0.8f));
    gantry.confetti->SetActive(true);
    // Same stage, now driven from 47 to 65, which is beyond the gantry at 45.
    pictures.push_back(stage.Shoot(Large, 65));
    return Tile(pictures, 2);
}

// The position is relative to the system's parent, not to the road.
void PlayAt(ParticleSystem& system, const Vec3& position) {
    system.transform().SetLocalPosition(position);
    system.Play();
}

void LightNitro(Stage& stage) {
    for (ParticleSystem* jet : stage.effects.boost) jet->Play();
    // Added to the stage's root, so the lines go away with the stage.
    stage.root.AddComponent<SpeedLines>().shown = true;
}

Bitmap EffectSheet(Engine& engine) {
    struct Scene {
        const char* theme;
        float seconds;
        void (*start)(Stage&);
    };
    const Scene scenes[] = {
        {"day", 0.5f, LightNitro},
        {"night", 0.5f, LightNitro},
        {"day", 0.5f, [](Stage& stage) { stage.effects.shield->SetActive(true); }},
        {"day", 0.5f, [](Stage& stage) { stage.effects.magnet->SetActive(true); }},
        {"day", 0.3f,
         [](Stage& stage) {
             PlayAt(*stage.effects.fire, {0, 1, 2});
         }},
        {"sunset", 0.08f,
         [](Stage& stage) {
             PlayAt(*stage.effects.sparks, {1, 0.5f, 0});
         }},
        {"day", 0.12f,
         [](Stage& stage) {
             PlayAt(*stage.effects.pickupBursts[0], {0, 2, 2});
         }},
        {"night", 0.12f,
         [](Stage& stage) {
             PlayAt(*stage.effects.letterBurst, {0, 2, 2});
         }},
        {"day", 0.5f, [](Stage& stage) { std::ranges::for_each(stage.effects.throttle, &ParticleSystem::Play); }},
    };
    std::vector<Bitmap> pictures;
    for (const Scene& scene : scenes) {
        Stage stage{engine, std::string{"Road/_desert/curve/"} + scene.theme, true, PiecesFrom(0)};
        // A throwaway picture, as small as can be halved: its use is to have the car already
        // driving, and at 20, when the effect starts.
        stage.Shoot({2, 2}, 20, 0.1f);
        scene.start(stage);
        // The end point is chosen so that the drive carries on from 20 without a jump. For 0.5 s
        // it is 43.25, and 30 frames back from there is 20.75, one frame's travel past 20.
        pictures.push_back(stage.Shoot(Small, 20 + Speed * (scene.seconds + 1 / 60.f), scene.seconds));
    }
    return Tile(pictures, 3);
}

}  // namespace

void AddRoadSheets(std::vector<Sheet>& sheets) {
    for (const std::string map : {"desert", "forest"}) {
        const std::string day = "Road/_" + map + "/curve/day";
        // `map` and `day` are captured by value because the sheets are made long after this loop
        // has ended.
        sheets.push_back({"road_" + map, [map](Engine& engine) { return ThemeSheet(engine, map); }});
        sheets.push_back({"pieces_" + map, [day](Engine& engine) { return PieceSheet(engine, day, {500, 281}, 4); }});
    }
    sheets.push_back({"road_event", [](Engine& engine) { return PieceSheet(engine, "Road/_desert", Small, 3); }});
    sheets.push_back({"road_around", AroundSheet});
    sheets.push_back({"pickups", PickupSheet});
    sheets.push_back({"effects", EffectSheet});
}

}  // namespace nm
