/*
 * Runs the showroom: it swaps the car on the stand and its image in the floor, applies parts to
 * both, and moves the camera between its views and the fly-through. Static methods that touch the
 * scene reach its single instance and return when there is none. Selecting a car posts ShowCar for
 * later, while changes of parts go through Dress at once. OnChangeCam ends the fly-through and
 * leaves the move to MoveCamera. `isFlyingThrough` tells Update whether to write the lens, and
 * `framing` carries the view from one move to the next.
 */
#include "garage/showroom/garage_controler.h"

#include "art/cars/plate_number.h"
#include "engine/base/dispatch.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/scene/step_interpolation.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "garage/showroom/car_garage_manager.h"
#include "garage/showroom/cut_scene_manager.h"
#include "garage/showroom/rotation.h"

namespace nm {
namespace {

constexpr float UiFadeTime = 1;             // seconds
constexpr float CutSceneExitDelay = 0.25f;  // seconds
constexpr float CutSceneExitTime = 0.75f;   // seconds
// AddBounce freezes the car's x and z, so only the upward part of this moves it.
constexpr Vec3 UpgradeBounce{1, 1, 0};      // m/s

// The car on the stand, and its image in the floor, which shows it only dimly, so that the coarsest form will do.
constexpr CarForm StandForm = CarForm::Showroom;
constexpr CarForm FloorForm = CarForm::Rival;

CarGarageManager& AddCar(GameObject& stand, const CarModel& carModel, CarForm form) {
    GameObject& car = stand.CreateChild(carModel.Name);
    // BuildCar runs first, as an argument, so the new component finds the car's slots already in
    // place.
    return car.AddComponent<CarGarageManager>(BuildCar(car, carModel.model, form));
}

// The car can only hop, so that it stays in the middle of the stand.
Rigidbody& AddBounce(GameObject& car) {
    auto& body = car.AddComponent<Rigidbody>();
    body.frozenPosition = {true, false, true};
    body.frozenRotation = glm::bvec3{true};
    car.AddComponent<BoxCollider>(Vec3{2, 1, 4}, Vec3{0, 0.5f, 0});
    car.AddComponent<StepInterpolation>();
    return body;
}

}  // namespace

void GarageControler::Start() {
    // Kept for OnChangeCam, which turns the camera back to it when `isGarage` is set.
    initRotation = parts.camera.transform().localRotation();
}

void GarageControler::Update() {
    // Worked out every frame, so the view follows both a running camera move and a change in the
    // screen's shape.
    if (!isFlyingThrough) parts.camera.lens = framing.LensFor(Screen::aspect());
    // Copies the position within the stand, so that a hop of the car shows in the floor too.
    if (CarObject) mirroredCar->transform().SetLocalPosition(CarObject->transform().localPosition());
}

void GarageControler::DressForRace(GameObject& car, const CarVisual& visual, const CarModel& model) {
    car.AddComponent<CarGarageManager>(visual).LoadCarDataItems(&model, true);
}

void GarageControler::OnSelectCar(CarModel* carModel) {
    GarageControler* garage = Instance();
    if (!garage || !carModel) return;
    garage->currentCar = carModel;
    OnSelectCarParticle();
    Dispatch::Post(garage, [garage, carModel] { garage->ShowCar(*carModel); });
}

std::shared_ptr<const void> GarageControler::PrepareCar(const CarModel& carModel, int step) {
    constexpr std::array Forms{StandForm, FloorForm};
    // Step 0 prepares the form for the stand and step 1 the one for the floor, the same two that
    // ShowCar builds. Step 2 gives null, which tells the caller that it is done.
    if (step < 0 || step >= static_cast<int>(Forms.size())) return nullptr;
    return nm::PrepareCar(carModel.model, Forms[step]);
}

void GarageControler::ShowCar(const CarModel& carModel) {
    // There is nothing to clear for the first car.
    if (CarObject) {
        CarObject->Destroy();
        mirroredCar->gameObject().Destroy();
        // Destroyed by itself, because it was moved out of the car and would outlive it.
        curShadow->Destroy();
    }
    Car = AddCar(*parts.showroom.stand, carModel, StandForm);
    CarObject = Car->gameObject();
    curRigidCar = AddBounce(*CarObject);
    curShadow = Car->shadowFake;
    // Hung on the stand instead of the car, so that it stays on the floor while the car hops.
    curShadow->SetParent(*parts.showroom.stand);
    curShadow->SetActive(carModel.carClass != CarClass::SS);

    mirroredCar = AddCar(*parts.showroom.mirroredStand, carModel, FloorForm);
    mirroredCar->shadowFake.SetActive(false);
    mirroredCar->visual.plateNumber->SetActive(false);
    mirroredCar->visual.bodyRenderer->castsShadows = false;
    // Comes last, since Dress writes to both cars and needs the new ones in place.
    ReLoadCarDataItem();
}

void GarageControler::Dress(const std::function<void(CarGarageManager&, const CarModel&)>& change) {
    const GarageControler* garage = Instance();
    // Testing Car is enough: OnSelectCar sets currentCar before it posts ShowCar, which makes the
    // mirrored car in the same call as Car.
    if (!garage || !garage->Car) return;
    change(*garage->Car, *garage->currentCar);
    change(*garage->mirroredCar, *garage->currentCar);
}

void GarageControler::ReLoadCarDataItem() {
    Dress([](CarGarageManager& car, const CarModel& model) { car.LoadCarDataItems(&model, false); });
}

void GarageControler::OnSizeChange() {
    Dress([](CarGarageManager& car, const CarModel& model) { car.OnSizeChange(model); });
}

void GarageControler::OnSelectColor(const ColorModel* color) {
    Dress([&](CarGarageManager& car, const CarModel&) { car.OnColorChanged(color); });
}

void GarageControler::OnSelectBody(const SpoilerModel* spoiler) {
    Dress([&](CarGarageManager& car, const CarModel&) { car.OnBodyKitChanged(spoiler); });
}

void GarageControler::OnSelectRim(const RimModel* rim) {
    // The rim on trial takes its size from the current car's model, as the tyre does below.
    Dress([&](CarGarageManager& car, const CarModel& model) { car.OnRimChange(model.SizeOfRim, rim); });
}

void GarageControler::OnSelectWheel(const TireModel* tire) {
    Dress([&](CarGarageManager& car, const CarModel& model) { car.OnWheelChange(model.SizeOfRim, tire); });
}

void GarageControler::OnSelectPlate(const PlateModel* plate) {
    Dress([&](CarGarageManager& car, const CarModel&) { car.OnPlateChange(plate); });
}

void GarageControler::OnInputNumber(const std::string& number) {
    Dress([&](CarGarageManager& car, const CarModel&) { car.OnNumberChange(number); });
}

void GarageControler::OnChangeCam(CustomizeType state, bool keepRotation, float time, bool isGarage) {
    GarageControler* garage = Instance();
    if (!garage) return;
    const Parts& parts = garage->parts;
    // A move still under way would go on writing the camera and the framing against the new one.
    garage->camAnimTween.Kill();
    garage->currentCam = state;
    // The fly-through can start from the Home view alone.
    garage->canPlayCutScene = state == CustomizeType::Home;
    UIManager::FadeIn(false, UiFadeTime);
    parts.cutSceneManager.StopCutScene();
    parts.cameraFlyThrough.SetActive(false);

    // The fly-through leaves the camera anywhere, which is no view to keep.
    const bool staysPut = keepRotation && !garage->isFlyingThrough;
    // Cleared only after `staysPut` has read it. From here on Update writes the lens again.
    garage->isFlyingThrough = false;
    garage->MoveCamera(parts.cameraCustomConfig[static_cast<int>(state)], staysPut, time);
    // Holds because a move that keeps the rotation never writes it, so the tween does not undo
    // this turn.
    if (isGarage && staysPut) parts.camera.transform().SetLocalRotation(garage->initRotation);
}

void GarageControler::MoveCamera(const CameraCustomConfig& config, bool keepRotation, float time) {
    Transform& camera = parts.camera.transform();
    // The start of the glide, read before ResetCamState can move the camera.
    const Vec3 fromPosition = camera.position();
    const Quat fromRotation = camera.rotation();
    if (config.canDrag && !keepRotation) {
        parts.garageCamera.ResetCamState(*config.target);
        // The orbit carries the camera, and must not make it jump.
        camera.SetPosition(fromPosition);
        camera.SetRotation(fromRotation);
    }
    // Drags would fight the tween over the camera, so they stay locked until OnComplete sets the
    // flag from the new view.
    parts.garageCamera.canDrag = false;

    // A move that was cut short leaves the camera off its orbit: it glides back there even when it keeps its view.
    // Its rotation is kept as it is then, or turned at once by the caller, and never eased.
    const Transform& target = keepRotation ? parts.garageCamera.cameraObject : *config.target;
    // `camera` and `target` refer to objects of the scene, not to locals, so the tween can use
    // them after this method returns. The target's position is read at each step, so the glide
    // ends where the target is by then.
    const auto move = [=, this, &camera, &target, from = framing, to = config.framing](float progress) {
        camera.SetPosition(Lerp(fromPosition, target.position(), progress));
        if (!keepRotation) camera.SetRotation(Slerp(fromRotation, target.rotation(), progress));
        // Stored at each step, so a move that is cut short hands its framing on: halfway from 40
        // to 30 degrees, the next move starts at 35.
        framing = {Lerp(from.fieldOfView, to.fieldOfView, progress), Lerp(from.shift, to.shift, progress)};
    };
    camAnimTween = Tweens::Progress(*this, time, move).OnComplete([this, canDrag = config.canDrag] {
        parts.garageCamera.canDrag = canDrag;
    });
}

void GarageControler::ChangeCamCutScene(bool isPlay) {
    GarageControler* garage = Instance();
    // Away from Home this ignores a request to stop as well, which loses nothing: leaving Home
    // goes through OnChangeCam, and that has already ended the fly-through.
    if (!garage || !garage->canPlayCutScene) return;
    if (!isPlay) {
        UIManager::FadeBGCutScene(CutSceneExitDelay);
        // OnChangeCam does the stopping: it halts the legs, switches the fly-through's camera off
        // and glides back to Home in 0.75 s.
        OnChangeCam(CustomizeType::Home, false, CutSceneExitTime);
        return;
    }
    UIManager::FadeBGCutScene(0);
    UIManager::FadeOut(false, UiFadeTime);
    // Makes Update leave the lens alone while the fly-through runs.
    garage->isFlyingThrough = true;
    garage->parts.cameraFlyThrough.SetActive(true);
    garage->parts.cutSceneManager.StartCutScene();
}

// The pointer to a member picks which of the showroom's particle systems plays, so each
// celebration needs just one line.
void GarageControler::Play(ParticleSystem* Showroom::*effect) {
    if (const GarageControler* garage = Instance()) (garage->parts.showroom.*effect)->Play();
}

// The particles and the hop together; UpgradeSuccess gives the hop alone.
void GarageControler::OnUpgradeSuccess() {
    Play(&Showroom::upgradeParticle);
    UpgradeSuccess();
}

void GarageControler::UpgradeSuccess() {
    const GarageControler* garage = Instance();
    // VelocityChange adds the speed whatever the mass, so a heavy car hops like a light one.
    // Before the first car is shown there is no body to push.
    if (garage && garage->curRigidCar) garage->curRigidCar->AddForce(UpgradeBounce, ForceMode::VelocityChange);
}

void GarageControler::OnUnlockCar() {
    Play(&Showroom::unlockCarParticle);
}

void GarageControler::OnBuyItem() {
    Play(&Showroom::buyItem);
}

void GarageControler::OnSelectCarParticle() {
    Play(&Showroom::selectCar);
}

}  // namespace nm
