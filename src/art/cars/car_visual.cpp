/*
 * Turns a shared vehicle model into the object tree of one car and records the parts that are
 * later moved, switched or repainted. BuildCar fetches the model, copies its plain facts into the
 * CarVisual, makes the root, shadow and body, and then lets the helpers hang glass, wheels, slots
 * and lamps on them. The helpers read the form, bounds, hover flag, root and body from that
 * struct, so these must be set first. Painting comes last, because PaintCar walks the renderers
 * made before it.
 */
#include "art/cars/car_visual.h"

#include "art/cars/car_parts.h"
#include "art/cars/plate_number.h"
#include "art/cars/vehicle_model.h"

namespace nm {
namespace {

// The spoilers are drawn for a deck of this half width.
constexpr float SpoilerHalfSpan = 0.8f;  // metres
constexpr float GlassOpacity = 0.74f;    // opacity

GameObject& ChildAt(GameObject& parent, std::string name, const Vec3& position) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.transform().SetLocalPosition(position);
    return child;
}

// A web of cracks around one blow. Only the cracks are opaque.
Color CracksAt(Vec2 place) {
    // A whole number of spokes lets the web close on itself: the angle runs from 0 to 17 round the
    // circle, and both ends are equally far from a crack.
    constexpr float Spokes = 17, Rings = 18;
    const Vec2 point = place - 0.5f;
    const float radius = glm::length(point);
    const float spoke = (std::atan2(point.y, point.x) / (2 * Pi) + 0.5f) * Spokes + 0.1f * Noise(radius * 14);
    // Each sector between two spokes shifts its rings by its own noise, and the last term bends
    // them by up to half a ring, so they break at the spokes instead of forming clean circles.
    const float ring = radius * Rings + Noise(std::floor(spoke) * 3.7f) + std::abs(Repeat(spoke, 1) - 0.5f);
    // The fraction of a sector becomes a length, so that cracks keep their width as the sectors
    // widen. At radius 0.25 one sector spans 0.25 * 2 * Pi / 17, about 0.092.
    const float toSpoke = std::abs(spoke - std::round(spoke)) * radius * 2 * Pi / Spokes;
    // The added term thins the rings outwards: at radius 0.5 it is 0.004, out of the 0.006 at
    // which a crack has faded away.
    const float toRing = std::abs(ring - std::round(ring)) / Rings + radius * 0.008f;
    const float crack = SmoothStep(0.006f, 0.001f, std::min(toSpoke, toRing));
    return Lerp(Color::Hex(0x243444, 0.6f), Color::Hex(0xE4F0FA), crack);
}

// The glass mesh is white, so that the cracks can be brighter than the panes.
void AddGlass(CarVisual& car, const VehicleModel& model) {
    static const TexturePtr cracks = Texture::Painted(Size{256}, CracksAt, {.repeat = true});
    const Blend blend = car.form == CarForm::Rival ? Blend::Opaque : Blend::Transparent;
    const Color tint = Coats::BrushOf(Coats::Glass).color.WithAlpha(GlassOpacity);
    car.glass = &car.body->CreateChild("Glass").AddComponent<MeshRenderer>(
        model.glass, Material{.shading = Shading::Glossy, .blend = blend, .color = tint});
    car.glass->receivesShadows = false;
    // The glass starts whole. This material is only kept ready, with the same blend, and its
    // texture is painted once for all cars.
    car.brokenGlass = {.blend = blend, .texture = cracks, .uvOffset = {0.35f, 0.2f}};
}

// The axles run from rear to front, so the last one carries the front wheels. WheelCenter gives
// the side of positive X, and the left wheels negate it.
void AddWheels(CarVisual& car, const VehicleRecipe& recipe) {
    for (size_t i = 0; i < car.wheels.size(); ++i) {
        const bool isFront = i == CarVisual::FrontLeft || i == CarVisual::FrontRight;
        const float side = i == CarVisual::FrontLeft || i == CarVisual::RearLeft ? -1 : 1;
        const Vec3 center = BodyShape(recipe).WheelCenter(isFront ? recipe.axles.back() : recipe.axles.front());
        WheelVisual& wheel = car.wheels[i];
        wheel.radius = recipe.wheelRadius;
        wheel.width = recipe.wheelWidth;
        wheel.hub = &ChildAt(*car.root, "Wheel", center * Vec3{side, 1, 1});
        wheel.model = &wheel.hub->CreateChild("Model");
        wheel.tyreSlot = &wheel.model->CreateChild("Tyre");
        wheel.rimSlot = &wheel.model->CreateChild("Rim");
        for (GameObject* slot : {wheel.tyreSlot, wheel.rimSlot}) {
            // Tyres and rims are made at unit size and get their width and radius here. The
            // negative X scale on the left mirrors them, so that their outer faces look outwards
            // on both sides.
            slot->transform().SetLocalScale({side * wheel.width, wheel.radius, wheel.radius});
        }
        // A hovering craft still gets its hubs and slots, so the pointers are valid, but the slots
        // stay empty.
        if (recipe.hovers) continue;
        CarParts::AddTyre(*wheel.tyreSlot, recipe.tyre, recipe.rimSize, car.form);
        CarParts::AddRim(*wheel.rimSlot, recipe.rim, recipe.rimSize, car.form);
    }
}

void AddSlots(CarVisual& car, const VehicleModel& model) {
    const VehicleMounts& mounts = model.mounts;
    if (model.recipe.spoilerAt) {
        GameObject& mount = ChildAt(*car.body, "Spoiler", mounts.spoiler);
        // Only the width follows a wide deck. A half span of 0.96 gives a scale of 1.2 across but
        // 1 in height and depth; one of 0.6 gives 0.75, 0.75 and 0.85.
        const float scale = mounts.spoilerHalfSpan / SpoilerHalfSpan;
        mount.transform().SetLocalScale({scale, std::min(scale, 1.f), std::min(scale + 0.1f, 1.f)});
        car.spoilerSlot = &mount.CreateChild("Slot");
        // The factory spoiler hangs on the mount, beside the slot, so it shares the scale but is
        // not among the slot's children.
        if (!model.recipe.spoiler.empty()) car.factorySpoiler = &CarParts::AddSpoiler(mount, model.recipe.spoiler);
    }
    car.plateSlot = &ChildAt(*car.body, "Plate", mounts.plate);
    CarParts::AddPlate(*car.plateSlot, "classic_white");
    car.plateNumber = &ChildAt(*car.body, "PlateNumber", mounts.plate).AddComponent<PlateNumber>();
    car.plateNumber->SetColor(Colors::Black);
    car.plateNumber->SetText("NM 001");
}

MeshPtr SteeringWheelMesh() {
    constexpr float Radius = 0.16f;  // metres
    MeshBuilder mesh;
    // Lathe turns its profile about Y; the quarter turn about X lays the rim's axis along Z, about
    // which the wheel is steered.
    mesh.With(Coats::BrushOf(Coats::Trim)).At(Compose(Vec3{0}, Euler(90, 0, 0)), [&] {
        mesh.Lathe(Outlines::Ellipse({Radius, 0}, Vec2{0.02f}, 4), 14, MeshBuilder::Smooth);
        mesh.Lathe({{Radius, -0.02f}, {Radius + 0.02f, 0}}, 14, MeshBuilder::Smooth);
    });
    mesh.Box({0, -0.01f, 0}, {2 * Radius, 0.05f, 0.02f});
    // The lower spoke reaches from the hub at 0 down to the rim at -0.16.
    mesh.Box({0, -Radius / 2, 0}, {0.05f, Radius, 0.02f});
    return mesh.TakeMesh();
}

void AddSteeringWheel(CarVisual& car, const Vec3& position) {
    static const MeshPtr mesh = SteeringWheelMesh();
    car.steeringWheel = &ChildAt(*car.body, "SteeringWheel", position);
    // The tilt sits on the same object that is turned for steering, so a new local rotation has to
    // include it.
    car.steeringWheel->transform().SetLocalEulerAngles({18, 0, 0});
    car.steeringWheel->AddComponent<MeshRenderer>(mesh);
}

void AddLamps(CarVisual& car, const VehicleModel& model) {
    const VehicleLights& lights = model.lights;
    // The beacons come as a pair: a model with only one of the two meshes gets neither.
    if (lights.redBeacon && lights.blueBeacon) {
        car.redBeacon = &VehicleLights::AddLamp(*car.body, "RedBeacon", lights.redBeacon);
        car.blueBeacon = &VehicleLights::AddLamp(*car.body, "BlueBeacon", lights.blueBeacon);
    }
    if (car.hovers) {
        const MeshPtr pool = VehicleLights::Underglow(car.bounds, model.recipe.accent);
        // AddLamp leaves a lamp switched off, but the underglow has no switch in CarVisual and
        // must be lit at once.
        VehicleLights::AddLamp(*car.root, "Underglow", pool).SetActive(true);
    }
    // The beacons and the underglow are made above this return, so the showroom form has them too.
    if (car.form == CarForm::Showroom) return;
    car.headLights = &VehicleLights::AddLamp(*car.body, "HeadLights", lights.night);
    car.brakeLights = &VehicleLights::AddLamp(*car.body, "BrakeLights", lights.brakes);
    car.leftBlinker = &VehicleLights::AddLamp(*car.body, "LeftBlinker", lights.leftBlinker);
    car.rightBlinker = &VehicleLights::AddLamp(*car.body, "RightBlinker", lights.rightBlinker);
}

std::string ModelFile(const std::string& modelKey) {
    return "cars/models/" + modelKey + ".json";
}

}  // namespace

Fineness FinenessOf(CarForm form) {
    return form == CarForm::Showroom ? Fineness::Showroom : form == CarForm::Race ? Fineness::Race : Fineness::Rival;
}

// Uses the same file and fineness as BuildCar, so that the model held here is the one BuildCar
// asks for.
std::shared_ptr<const void> PrepareCar(const std::string& modelKey, CarForm form) {
    return VehicleModel::Prepare(ModelFile(modelKey), FinenessOf(form));
}

CarVisual BuildCar(GameObject& parent, const std::string& modelKey, CarForm form) {
    const std::string file = ModelFile(modelKey);
    // Holding the pointer keeps `model` valid throughout the build.
    const std::shared_ptr<const VehicleModel> held = VehicleModel::Get(file, FinenessOf(form));
    const VehicleModel& model = *held;
    CarVisual car;
    car.form = form;
    car.bounds = model.mounts.bounds;
    car.hovers = model.recipe.hovers;
    car.factoryRim = model.recipe.rim;
    car.factoryTyre = model.recipe.tyre;
    car.exhausts = model.mounts.exhausts;
    car.driverEye = model.mounts.driverEye;
    car.bonnet = model.mounts.bonnet;

    car.root = &parent.CreateChild(modelKey);
    // The shadow hangs on the parent, not the root, so it neither hides nor moves with the root.
    car.shadow = &VehicleLights::AddShadow(parent, "Shadow", model.lights.shadow);
    car.body = &car.root->CreateChild("Body");
    // The bodywork holds the whole model, so that cars of one model built while it stands share it.
    const MeshPtr body(held, model.body.get());
    car.bodyRenderer = &car.body->CreateChild("Bodywork").AddComponent<MeshRenderer>(body);
    car.bodyRenderer->castsShadows = form != CarForm::Showroom;
    // The coarsest mesh casts the shadow in place of the detailed one.
    if (car.bodyRenderer->castsShadows) car.bodyRenderer->shadowMesh = VehicleModel::Get(file, Fineness::Far)->body;
    // The stand-in's shadow would not match the body's own curves.
    car.bodyRenderer->receivesShadows = false;
    for (const VehicleModel::LoosePart& part : model.looseParts) {
        car.looseParts.push_back(&ChildAt(*car.body, "LoosePart", part.position).AddComponent<MeshRenderer>(part.mesh));
    }
    AddGlass(car, model);
    AddWheels(car, model.recipe);
    AddSlots(car, model);
    AddLamps(car, model);
    if (form != CarForm::Rival) AddSteeringWheel(car, model.mounts.steeringWheel);
    // The first paint is the factory one, so a recipe must list at least one.
    PaintCar(car, CarParts::Paint(model.recipe.paints.front()));
    return car;
}

void PaintCar(const CarVisual& car, const Material& paint) {
    car.bodyRenderer->material = paint;
    for (MeshRenderer* part : car.looseParts) part->material = paint;
    if (!car.spoilerSlot) return;
    // Starting from the mount, the slot's parent, reaches both the factory spoiler and whatever
    // the slot holds. A spoiler fitted later keeps its own material until this is called again.
    for (MeshRenderer* spoiler : car.spoilerSlot->parent()->GetComponentsInChildren<MeshRenderer>())
        spoiler->material = paint;
}

}  // namespace nm
