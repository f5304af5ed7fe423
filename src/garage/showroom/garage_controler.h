#pragma once

#include <array>

#include "art/showroom/showroom.h"
#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/part_data.h"
#include "core/data/customize_type.h"
#include "engine/scene/singleton.h"
#include "engine/tween/tween.h"

namespace nm {

class Camera;
struct CarVisual;
class CarGarageManager;
class CutSceneManager;
class Rigidbody;
class Rotation;

// Where the showroom camera stands in one state.
struct CameraCustomConfig {
    Transform* target = nullptr;
    Framing framing;
    bool canDrag = false;
};

// The showroom: the car on the stand, the parts being tried on it, the camera and the celebrations.
// It exists only in the garage scene. Its operations are static, and do nothing without it or when given null.
class GarageControler : public Singleton<GarageControler> {
public:
    // What the scene's builder hands it.
    struct Parts {
        Showroom showroom;
        Camera& camera;
        Rotation& garageCamera;
        GameObject& cameraFlyThrough;
        CutSceneManager& cutSceneManager;
        std::array<CameraCustomConfig, CustomizeTypeCount> cameraCustomConfig;
    };

    explicit GarageControler(const Parts& parts) : parts(parts) {}

    // Dresses a racing car in its parts. It needs no garage.
    static void DressForRace(GameObject& car, const CarVisual& visual, const CarModel& model);

    // The car is swapped early in the next frame; currentCar changes at once.
    static void OnSelectCar(CarModel* carModel);
    // Makes ahead a part of what showing that car takes longest over, from step 0 on, a step a frame, and holds it
    // while the answer lives; null past the last step. It needs no garage.
    static std::shared_ptr<const void> PrepareCar(const CarModel& carModel, int step);
    static void ReLoadCarDataItem();
    static void OnSizeChange();

    // Previews, which save nothing.
    static void OnSelectColor(const ColorModel* color);
    static void OnSelectBody(const SpoilerModel* spoiler);  // null takes the spoiler off
    static void OnSelectRim(const RimModel* rim);
    static void OnSelectWheel(const TireModel* tire);
    static void OnSelectPlate(const PlateModel* plate);
    static void OnInputNumber(const std::string& number);

    // With `keepRotation` only the framing changes. `isGarage` also turns the camera back to the stand at once.
    static void OnChangeCam(CustomizeType state, bool keepRotation = false, float time = 1, bool isGarage = false);
    static void ChangeCamCutScene(bool isPlay);

    static void OnUpgradeSuccess();
    static void UpgradeSuccess();
    static void OnUnlockCar();
    static void OnBuyItem();
    static void OnSelectCarParticle();

    CustomizeType currentCam = CustomizeType::Home;
    bool canPlayCutScene = false;
    CarModel* currentCar = nullptr;  // the one selected last, owned or not
    Ref<GameObject> CarObject;
    Ref<CarGarageManager> Car;

private:
    void Start() override;
    void Update() override;

    // Applies a change to the shown car and to its image in the floor.
    static void Dress(const std::function<void(CarGarageManager&, const CarModel&)>& change);
    static void Play(ParticleSystem* Showroom::*effect);
    void ShowCar(const CarModel& carModel);
    void MoveCamera(const CameraCustomConfig& config, bool keepRotation, float time);

    const Parts parts;
    Ref<CarGarageManager> mirroredCar;
    Ref<Rigidbody> curRigidCar;
    Ref<GameObject> curShadow;
    Quat initRotation = NoRotation;
    Framing framing = parts.cameraCustomConfig[static_cast<int>(CustomizeType::Home)].framing;
    bool isFlyingThrough = false;
    Tween camAnimTween;
};

}  // namespace nm
