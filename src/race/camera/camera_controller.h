#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nm {

class Camera;
class CameraBlur;
class CameraRig;
class CameraShakeControl;
class DollyPath;
class FadeOverlay;
class RaceLink;
class SpeedLines;
class VehiclePropManager;
class VirtualCamera;

enum class CameraState { Default, OutSide, Dead, DestroyBot };

// Directs the race's camera: the fly-in, the two driving views, and the shots of a crash, a destroyed car and the
// finish. The shots themselves are in assets/race/camera.json.
class CameraController : public Component {
public:
    // It sits on the camera's object.
    explicit CameraController(Camera& camera);

    // The driving view that the player has chosen.
    CameraState currentState() const { return _currentState; }

    void SetCameraFollowOnStart(VehiclePropManager& car);
    // The shots ride with that instead of with the car.
    void SetNewTarget(Transform& target);
    // Starts the fly-in.
    Sequence StartGame(const RaceLink& raceLink);
    void ResetCameProp();
    void FadeIn(float seconds);

    void SetCameraState(CameraState state, bool saveState);
    void CameraSwitcher();
    void OnRevive() { SetCameraState(_currentState, false); }

    void StartNitroEffect();
    void StopNitroEffect();
    void OnCollisionEvent();
    void ShakeCamera(const Vec3& amount, float duration, int count);

    void OnDead();
    // Slows the game down for a moment.
    void OnDestroyBot(const Vec3& botPos, bool isLeft, Action onComplete);
    void OnComplete();

private:
    void Update() override;
    void OnDisable() override;

    VirtualCamera& Shot(const std::string& name) const;
    void AddCrashShot();
    void AddOverlays();
    Sequence FlyIn();
    Sequence PlayFinish();
    void RefreshNitroLook();
    static void SetDestroyAnim(float timeScale);

    CameraRig& cameraBrain;
    GameObject& shots;
    // These two ride with the car but face along the road, so that steering does not swing the view.
    Transform& carAnchor;
    Transform& bonnetAnchor;
    Transform& fakeBotAnim;  // what the destroy shot looks at
    Transform& deadPointLookAt;
    CameraBlur& camBlurEffect;
    CameraShakeControl& cameraShake;
    SpeedLines& speedParticle;
    DollyPath* deadTrack = nullptr;
    FadeOverlay* fade = nullptr;
    FadeOverlay* flash = nullptr;
    Vec3 originalDestroyTransposer{0};

    Ref<VehiclePropManager> player;
    const RaceLink* race = nullptr;
    CameraState _currentState = CameraState::Default;
    bool isUseNitroEffect = false;
    Tween slowMotion;
};

}  // namespace nm
