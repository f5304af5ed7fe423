/*
 * Draws contact sheets of the cars, their parts, their thumbnails, the traffic and the showroom.
 * Most pictures go through Shoot, which builds one subject, places the camera by the subject's
 * bounds, takes the photograph and destroys the subject again. The showroom sheet works otherwise:
 * it loads the game's data, runs the garage scene frame by frame and captures the main camera.
 * AddCarSheets only registers names with functions, and a sheet is drawn when its function is
 * called with an engine.
 */
#include "shots/car_sheets.h"

#include <fmt/core.h>

#include "app/garage_scene.h"
#include "art/cars/car_parts.h"
#include "art/cars/studio.h"
#include "art/cars/thumbnails.h"
#include "art/cars/traffic_visual.h"
#include "art/geometry/mesh_builder.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/content/content_loader.h"
#include "core/data/data_manager.h"
#include "engine/base/json.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

// Directions from the subject towards the camera. Shoot brings them to unit length, so only the
// proportions count, and the distance comes from the subject's size.
const Vec3 FrontQuarter{0.72f, 0.2f, 0.75f};
const Vec3 RearQuarter{0.6f, 0.24f, -0.85f};
const Vec3 Chase{0, 0.32f, -1};
constexpr Size Cell{640, 340};
constexpr size_t CarsPerSheet = 6;

// Cuts each file name at its last dot, so "a.b.json" gives "a.b". A name must have a dot: without
// one rfind gives npos and erase throws.
std::vector<std::string> ModelsIn(const std::string& folder) {
    std::vector<std::string> models = Assets::List(folder);
    for (std::string& model : models) model.erase(model.rfind('.'));
    return models;
}

// `build` fills the subject and returns its bounds.
Bitmap Shoot(Size size, const Vec3& direction, const Atmosphere& light,
             const std::function<Bounds(GameObject&)>& build) {
    GameObject& subject = GameObject::Create("Subject");
    subject.SetActive(false);
    const Bounds bounds = build(subject);
    // The camera aims a quarter of a unit below the centre, which lifts the subject a little in
    // the picture. It stands back by the diagonal or by the height, whichever asks for more: a box
    // 2 wide, 1.5 high and 4.5 long on the ground has a diagonal of 5.15, so 7.46 wins over 6,
    // while one 2 by 3 by 4 gets 12 rather than 7.8.
    const Vec3 middle = bounds.center() - Vec3{0, 0.25f, 0};
    const float distance = std::max(glm::length(bounds.size()) * 1.45f, bounds.max.y * 4);
    const Photo photo{size, middle + Normalized(direction) * distance, middle, {.fieldOfView = 23}, light};
    Bitmap picture = Renderer::Photograph(subject, photo);
    subject.Destroy();
    return picture;
}

// The form picks the light as well as the build: showroom cars stand in the studio's light, the
// others in the default atmosphere.
Bitmap ShootCar(const std::string& model, CarForm form, const Vec3& direction, Size size = Cell) {
    const Atmosphere light = form == CarForm::Showroom ? StudioAtmosphere() : Atmosphere{};
    return Shoot(size, direction, light, [&](GameObject& subject) { return BuildCar(subject, model, form).bounds; });
}

Bitmap CarSheet(const std::vector<std::string>& models) {
    std::vector<Bitmap> pictures;
    for (const std::string& model : models) {
        pictures.push_back(ShootCar(model, CarForm::Showroom, FrontQuarter));
        pictures.push_back(ShootCar(model, CarForm::Showroom, RearQuarter));
        pictures.push_back(ShootCar(model, CarForm::Race, Chase));
    }
    // Each car gave three pictures, so a row of three is one car.
    return Tile(pictures, 3);
}

// The first car, large: in the showroom, as a rival, and braking with its lamps on and its glass broken.
Bitmap CloseUpSheet(Engine&) {
    const std::string model = "pepper_gt";
    constexpr Size Large{1000, 540};
    // Handed to Shoot itself, because ShootCar leaves no chance to change a car between building
    // and photographing it.
    const auto lit = [&](GameObject& subject) {
        const CarVisual car = BuildCar(subject, model, CarForm::Race);
        for (GameObject* lamp : {car.headLights, car.brakeLights, car.leftBlinker}) lamp->SetActive(true);
        car.glass->material = car.brokenGlass;
        return car.bounds;
    };
    return Tile({ShootCar(model, CarForm::Showroom, FrontQuarter, Large),
                 ShootCar(model, CarForm::Showroom, RearQuarter, Large),
                 ShootCar(model, CarForm::Rival, RearQuarter, Large), Shoot(Large, Chase, {}, lit)},
                2);
}

// Every rim, tyre, spoiler, plate and rim size, each on another car.
Bitmap PartSheet(Engine&) {
    const std::vector<std::string> models = ModelsIn("cars/models");
    // Wraps round the catalogue, so that any index finds a part: of 5 rims, car 7 gets the one at
    // 2. A catalogue needs at least one member, or the remainder would divide by zero.
    const auto nth = [](const char* kind, size_t index) {
        const auto members = Json::Load(fmt::format("cars/{}.json", kind)).Members();
        return members[index % members.size()].first;
    };
    std::vector<Bitmap> pictures;
    for (size_t i = 0; i < models.size(); ++i) {
        pictures.push_back(Shoot({480, 260}, {0.8f, 0.2f, -0.7f}, StudioAtmosphere(), [&](GameObject& subject) {
            const CarVisual car = BuildCar(subject, models[i], CarForm::Showroom);
            const int size = i % CarParts::RimSizeCount;
            for (const WheelVisual& wheel : car.wheels) {
                // Hovering belongs to the whole car, so this leaves the loop at the first wheel
                // and no slot is touched.
                if (car.hovers) break;
                // Emptied first, or the rim and tyre that came with the car would share the slot
                // with the new ones.
                wheel.rimSlot->DestroyChildren();
                wheel.tyreSlot->DestroyChildren();
                CarParts::AddRim(*wheel.rimSlot, nth("rims", i), size, car.form);
                CarParts::AddTyre(*wheel.tyreSlot, nth("tyres", i), size, car.form);
            }
            car.plateSlot->DestroyChildren();
            CarParts::AddPlate(*car.plateSlot, nth("plates", i));
            // A car without this slot gets no spoiler. Where there is one, the factory spoiler is
            // hidden so that the two do not overlap.
            if (car.spoilerSlot) {
                if (car.factorySpoiler) car.factorySpoiler->SetActive(false);
                CarParts::AddSpoiler(*car.spoilerSlot, nth("spoilers", i));
            }
            // The body's own paint again, applied once the new parts are in place: painting any
            // earlier could not reach them.
            PaintCar(car, car.bodyRenderer->material);
            return car.bounds;
        }));
    }
    return Tile(pictures, 4);
}

// A texture's picture, as a screen would draw it.
Bitmap Printed(TexturePtr texture) {
    // The card is 2 units high and as wide as the texture's proportions ask: 256 by 144 gives a
    // half width of 1.78. Seen from 1 unit away, a 90 degree view takes in 1 unit up and 1 down,
    // so the card fits the picture's height exactly. The cast keeps the division from dropping the
    // fraction.
    const float half = static_cast<float>(texture->size().x) / texture->size().y;
    MeshBuilder card;
    card.Quad({-half, 1, 0}, {half, 1, 0}, {half, -1, 0}, {-half, -1, 0});
    GameObject& subject = GameObject::Create("Card");
    subject.SetActive(false);
    subject.AddComponent<MeshRenderer>(
        card.TakeMesh(), Material{.shading = Shading::Unlit, .blend = Blend::Transparent, .texture = texture});
    return Renderer::Photograph(subject, {{256, 144}, -Axis::Forward, Vec3{0}, {.fieldOfView = 90}});
}

Bitmap ThumbnailSheet(Engine&) {
    const Catalogues all = LoadCatalogues();
    std::vector<Bitmap> pictures;
    const auto add = [&](TexturePtr texture) { pictures.push_back(Printed(std::move(texture))); };
    for (const CarModel& car : all.carData.listCars) {
        // Colour ids count from 1 and the list from 0, so id 3 reads element 2. This relies on the
        // colours being listed in the order of their ids; an id outside the list makes at() throw.
        add(Thumbnails::Car(car.model, all.colorData.listColor.at(car.DefaultColorID - 1).color));
    }
    for (const RimModel& rim : all.rimData.listRims) add(Thumbnails::Rim(rim.model));
    for (const TireModel& tyre : all.tireData.listTires) add(Thumbnails::Tyre(tyre.model));
    for (const SpoilerModel& spoiler : all.spoilerData.listSpoilers) add(Thumbnails::Spoiler(spoiler.model));
    for (const PlateModel& plate : all.plateData.listPlates) add(Thumbnails::Plate(plate.model, plate.colorOfNumber));
    for (const ColorModel& paint : all.colorData.listColor) add(Thumbnails::Paint(paint.color));
    return Tile(pictures, 8);
}

// Near and Night keep the meshes as built, Far swaps in the first far mesh, and only Night darkens
// the light and turns the lamps on.
enum class TrafficLook { Near, Far, Night };

Bitmap TrafficSheet(const Vec3& direction, TrafficLook look) {
    Atmosphere light;
    if (look == TrafficLook::Night) light.sunLight = light.skyLight = light.groundLight = Color::Hex(0x282C48);
    std::vector<Bitmap> pictures;
    for (const std::string& model : ModelsIn("cars/traffic")) {
        pictures.push_back(Shoot({480, 280}, direction, light, [&](GameObject& subject) {
            const TrafficVisual vehicle = BuildTrafficVehicle(subject, model);
            for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>()) {
                // Shoot always stands close for the subject's size, so the far mesh is put in by
                // hand to be seen at all. A renderer that has none keeps its own mesh.
                if (look == TrafficLook::Far && !renderer->farMeshes.empty())
                    renderer->mesh = renderer->farMeshes[0].mesh;
            }
            // Set either way, so that a daytime picture has these lamps off however the vehicle
            // was built.
            for (GameObject* lamp : {vehicle.nightLights, vehicle.rightBlinker})
                lamp->SetActive(look == TrafficLook::Night);
            return vehicle.bounds;
        }));
    }
    return Tile(pictures, 4);
}

// Each camera state with another car, and then the legs of the fly-through.
Bitmap ShowroomSheet(Engine& engine) {
    // Counts 60 frames to a second: 1.5 makes 90 steps.
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) engine.Step();
    };
    // The load is a sequence that may need frames to go on, which the run below gives it. The car
    // list must be filled by then, since the picks divide by its length.
    auto& data = GameObject::Create("Data").AddComponent<DataManager>();
    data.StartSequence(data.DoLoadData());
    Templates::Instantiate("Garage", GameObject::Create("Scene"), BuildGarageScene);
    run(1);

    std::vector<Bitmap> pictures;
    const auto capture = [&] { pictures.push_back(Renderer::Capture(*Camera::main(), {960, 540})); };
    for (int i = 0; i < 8; ++i) {
        // Strides through the catalogue to get cars far apart: of 30 cars it takes 0, 19, 8, 27,
        // 16 and so on.
        GarageControler::OnSelectCar(&data.carData.listCars[i * 19 % data.carData.listCars.size()]);
        // Starts at Home and wraps at 8, so each value from 0 to 7 comes up once, whatever number
        // Home has.
        GarageControler::OnChangeCam(static_cast<CustomizeType>((static_cast<int>(CustomizeType::Home) + i) % 8));
        run(1.5f);
        capture();
    }
    GarageControler::OnSelectCar(FindBy(data.carData.listCars, &CarModel::police, true));
    GarageControler::OnChangeCam(CustomizeType::Home, false, 0);
    run(0.1f);
    GarageControler::ChangeCamCutScene(true);
    // A leg takes 5.2 s: 4.8 s of flight, then the celebration, then 0.4 s for it to show. The
    // captures fall 5.2, 10.4, 15.6 and 20.8 s into the fly-through.
    for (const auto celebrate : {GarageControler::OnUnlockCar, GarageControler::OnBuyItem,
                                 GarageControler::OnUpgradeSuccess, GarageControler::OnSelectCarParticle}) {
        run(4.8f);
        celebrate();
        run(0.4f);
        capture();
    }
    return Tile(pictures, 3);
}

}  // namespace

void AddCarSheets(std::vector<Sheet>& sheets) {
    const std::vector<std::string> models = ModelsIn("cars/models");
    for (size_t first = 0; first < models.size(); first += CarsPerSheet) {
        // The last sheet takes what is left: 14 cars make cars_1 and cars_2 with six each and
        // cars_3 with two.
        const auto end = std::min(first + CarsPerSheet, models.size());
        // The round brackets matter: with braces this would be a vector of two iterators.
        const std::vector some(models.begin() + static_cast<std::ptrdiff_t>(first),
                               models.begin() + static_cast<std::ptrdiff_t>(end));
        // Captured by copy, because the sheet is drawn after this list has gone out of scope.
        sheets.push_back({fmt::format("cars_{}", first / CarsPerSheet + 1), [=](Engine&) { return CarSheet(some); }});
    }
    sheets.push_back({"car_close_up", CloseUpSheet});
    sheets.push_back({"showroom", ShowroomSheet});
    sheets.push_back({"car_thumbnails", ThumbnailSheet});
    sheets.push_back({"car_parts", PartSheet});
    sheets.push_back({"traffic_front", [](Engine&) { return TrafficSheet(FrontQuarter, TrafficLook::Near); }});
    sheets.push_back({"traffic_rear", [](Engine&) { return TrafficSheet(RearQuarter, TrafficLook::Near); }});
    sheets.push_back({"traffic_far", [](Engine&) { return TrafficSheet(RearQuarter, TrafficLook::Far); }});
    sheets.push_back({"traffic_night", [](Engine&) { return TrafficSheet(Chase, TrafficLook::Night); }});
}

}  // namespace nm
