/*
 * Moves the race camera between named shots, most of them read from a JSON file and one, for
 * crashes, riding a track. Update carries two anchors along with the player's car, and the shots
 * follow the anchors, so changing the view means playing another shot. SetCameraFollowOnStart
 * gives the player and StartGame the race, then the fly-in plays and lands in the default view.
 * Crash and takedown shots leave the saved state alone, so the view the player chose is still
 * known when they end.
 */
#include "race/camera/camera_controller.h"

#include <fmt/core.h>

#include "art/effects/speed_lines.h"
#include "core/ui/kit/widget.h"
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/dolly_path.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_overlay.h"
#include "race/camera/camera_blur.h"
#include "world/race_link.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr const char* ShotsFile = "race/camera.json";
// In the order of CameraState.
constexpr const char* StateNames[]{"Default", "OutSide", "Dead", "DestroyBot"};

constexpr float FarPlane = 1500;       // metres
constexpr float SoftZoneWidth = 0.1f;  // of the screen's width
// How much of the car's own heading the view takes on.
constexpr float HeadingShare = 0.22f;

// Seconds.
constexpr float FlyInHolds[]{1, 2, 1.5f};
constexpr float FlyInLanding = 0.7f;
constexpr float CrashShotTime = 2;
constexpr float FinishFadeTime = 2;
constexpr float FinishShotTime = 2.5f;

// By the end of the crash shot the view has lifted this share of the way from the wreck toward the road ahead.
constexpr float CrashLookAhead = 0.12f;

constexpr float OffsetDestroy = 2;     // metres
constexpr float FlashStrength = 0.6f;  // opacity
constexpr float FlashTime = 0.15f;     // seconds
constexpr float DestroyStartTimeScale = 0.5f;
constexpr float DestroyEndTimeScale = 0.08f;
constexpr float SlowDownTime = 0.1f;  // of game time, as is the next
constexpr float SpeedUpTime = 0.2f;

GameObject& AddShots(GameObject& parent, CameraRig& rig) {
    GameObject& shots = parent.CreateChild("Shots");
    // Each member's name becomes both the child object that Shot finds and the state that the rig
    // plays, so names in the file must match those used in code. Lags and blend may be left out
    // and count as 0.
    for (const auto& [name, json] : Json::Load(ShotsFile)["shots"].Members()) {
        auto& shot = shots.CreateChild(name).AddComponent<VirtualCamera>();
        shot.lens = {.fieldOfView = json["fov"].As<float>(), .farPlane = FarPlane};
        shot.followOffset = json["from"].As<Vec3>();
        shot.lookOffset = json["at"].As<Vec3>();
        shot.headingLag = json.Get("headingLag", 0.f);
        shot.sideLag = json.Get("sideLag", 0.f);
        shot.heightLag = json.Get("heightLag", 0.f);
        rig.AddState(name, shot, json.Get("blend", 0.f));
    }
    return shots;
}

}  // namespace

CameraController::CameraController(Camera& camera)
    : cameraBrain(gameObject().AddComponent<CameraRig>(camera)),
      shots(AddShots(*gameObject().parent(), cameraBrain)),
      carAnchor(shots.CreateChild("Car").transform()),
      bonnetAnchor(shots.CreateChild("Bonnet").transform()),
      fakeBotAnim(carAnchor.gameObject().CreateChild("Destroyed car").transform()),
      deadPointLookAt(shots.CreateChild("Wreck").transform()),
      camBlurEffect(gameObject().AddComponent<CameraBlur>(Shot("Default"))),
      cameraShake(gameObject().AddComponent<CameraShakeControl>(cameraBrain)),
      speedParticle(gameObject().AddComponent<SpeedLines>()),
      originalDestroyTransposer(Shot("DestroyBot").followOffset) {
    // Order matters: this points all the shots at the car anchor, and only then is the bonnet view
    // given its own.
    SetNewTarget(carAnchor);
    Shot("OutSide").follow = Shot("OutSide").lookAt = bonnetAnchor;
    AddCrashShot();
    AddOverlays();
}

VirtualCamera& CameraController::Shot(const std::string& name) const {
    const GameObject* shot = shots.Find(name);
    // The constructor already asks for Default, DestroyBot and OutSide, so a file without one of
    // them fails there and not in mid-race.
    if (!shot) throw AssetError{fmt::format("assets/{}: shots.{}: is missing", ShotsFile, name)};
    return *shot->GetComponent<VirtualCamera>();
}

void CameraController::AddCrashShot() {
    const Json json = Json::Load(ShotsFile)["crash"];
    deadTrack = &shots.CreateChild("Crash track").AddComponent<DollyPath>(json["track"].AsList<Vec3>());
    auto& shot = shots.CreateChild("Dead").AddComponent<VirtualCamera>();
    shot.lens = {.fieldOfView = json["fov"].As<float>(), .farPlane = FarPlane};
    shot.dolly = deadTrack;
    shot.lookAt = deadPointLookAt;
    cameraBrain.AddState("Dead", shot);
}

void CameraController::AddOverlays() {
    auto& canvas = gameObject().parent()->CreateChild("Camera overlays").AddComponent<Canvas>();
    canvas.sortingOrder = -1;
    flash = AddWidget<FadeOverlay>(canvas, "flash", Colors::White);
    fade = AddWidget<FadeOverlay>(canvas, "fade");
}

void CameraController::SetNewTarget(Transform& target) {
    for (VirtualCamera* shot : shots.GetComponentsInChildren<VirtualCamera>()) {
        // A shot on a dolly takes its place from the track and keeps its own look-at point.
        if (!shot->dolly) shot->follow = shot->lookAt = target;
    }
    Shot("DestroyBot").lookAt = fakeBotAnim;
}

void CameraController::SetCameraFollowOnStart(VehiclePropManager& car) {
    player = car;
    cameraBrain.Play("Start_1");
}

void CameraController::Update() {
    // The shots stay where they are until SetCameraFollowOnStart has supplied a car.
    if (!player) return;
    const Transform& car = player->transform();
    const VehicleController& vehicle = player->vehicleController;
    // The view keeps mostly to the direction of travel, so a slide shows the car turning within
    // the picture. With unit vectors, a car pointing 30 degrees off its course swings the view by
    // about 6.5 degrees.
    const Quat heading = LookRotation(Lerp(vehicle.course, car.forward(), HeadingShare));
    carAnchor.SetPrecisePosition(car.precisePosition());
    carAnchor.SetRotation(heading);
    bonnetAnchor.SetPrecisePosition(player->vehicleVisualStats.outSideLookAtPoint.precisePosition());
    bonnetAnchor.SetRotation(heading);
    camBlurEffect.speed = vehicle.speed();
    // The race is looked at only while nitro is on, so nitro must not start before StartGame has
    // set it.
    speedParticle.shown = isUseNitroEffect && race->isRace();
}

void CameraController::OnDisable() {
    // A slow motion cut off here would never reach its last step, and the whole game would stay
    // slowed, so the time scale is put back by hand.
    if (!slowMotion.playing()) return;
    slowMotion.Kill();
    SetDestroyAnim(1);
}

Sequence CameraController::StartGame(const RaceLink& raceLink) {
    race = &raceLink;
    co_await WaitFixedUpdate();
    StopNitroEffect();
    _currentState = CameraState::Default;
    // A fly-in or finish still waiting from before would otherwise wake up and switch shots in the
    // middle of this one.
    StopAllSequences();
    StartSequence(FlyIn());
}

Sequence CameraController::FlyIn() {
    for (size_t i = 0; i < std::size(FlyInHolds); ++i) {
        // Plays Start_1, Start_2 and Start_3 for 1, 2 and 1.5 seconds, so the blend to the default
        // view begins after 4.5 seconds.
        cameraBrain.Play(fmt::format("Start_{}", i + 1));
        co_await WaitSeconds(FlyInHolds[i]);
    }
    cameraBrain.Play("Default", FlyInLanding);
    ResetCameProp();
    VehicleVisualStats& looks = player->vehicleVisualStats;
    looks.onLightFake = true;
    // The flag is cleared as it is read, so the shadow is moved once.
    if (std::exchange(looks.isRotateFake, false)) looks.MoveShadowFakeFunc();
}

void CameraController::ResetCameProp() {
    Shot("Default").deadZoneWidth = SoftZoneWidth;
}

void CameraController::FadeIn(float seconds) {
    fade->SetAlpha(1);
    fade->FadeTo(0, seconds).SetEase(Ease::OutExpo);
}

void CameraController::SetCameraState(CameraState state, bool saveState) {
    // Passing shots do not save, which keeps the player's own choice of view through a crash or
    // takedown.
    if (saveState) _currentState = state;
    const std::string name = StateNames[static_cast<size_t>(state)];
    // A blend from the bonnet would pass through the car, and one from the wreck comes from nowhere.
    const bool cuts = cameraBrain.state() == "OutSide" || cameraBrain.state() == "Dead";
    cuts ? cameraBrain.Play(name, 0) : cameraBrain.Play(name);
    RefreshNitroLook();
}

void CameraController::CameraSwitcher() {
    SetCameraState(_currentState == CameraState::Default ? CameraState::OutSide : CameraState::Default, true);
}

void CameraController::StartNitroEffect() {
    isUseNitroEffect = true;
    RefreshNitroLook();
}

void CameraController::StopNitroEffect() {
    isUseNitroEffect = false;
    RefreshNitroLook();
}

void CameraController::RefreshNitroLook() {
    // The nitro flag outlives a change of view: the bonnet view switches the widening and tremble
    // off, and going back to the default one brings them on again if nitro still runs.
    const bool shown = isUseNitroEffect && _currentState == CameraState::Default;
    shown ? camBlurEffect.StartNitroEffect() : camBlurEffect.StopNitroEffect();
}

void CameraController::OnCollisionEvent() {
    camBlurEffect.OnCollisionEvent();
}

void CameraController::ShakeCamera(const Vec3& amount, float duration, int count) {
    cameraShake.ShakeCamera(amount, duration, count);
}

void CameraController::OnDead() {
    const VehicleStandardInput& driver = player->vehicleStandardInput;
    deadTrack->transform().SetPosition(driver.GetDeadPos());
    deadTrack->transform().SetRotation(driver.GetDeadRot());
    const Vec3 wreck = player->vehicleVisualStats.outSideLookAtPoint.position();
    const auto ride = [this, &shot = Shot("Dead"), wreck, ahead = driver.GetDeadLookAt()](float share) {
        // The camera covers the track at an even pace while its aim follows the square of the
        // share. Halfway through, the aim has moved 0.25 x 0.12, or 3 percent, of the way toward
        // the road ahead, and 12 percent at the end.
        shot.pathPosition = share * deadTrack->length();
        deadPointLookAt.SetPosition(Lerp(wreck, ahead, share * share * CrashLookAhead));
    };
    // Puts the shot at the start of the track before the cut, or it could open where the last
    // crash ended.
    ride(0);
    SetCameraState(CameraState::Dead, false);
    Tweens::Progress(*this, CrashShotTime, ride).OnComplete([this] { OnRevive(); });
}

void CameraController::OnDestroyBot(const Vec3& botPos, bool isLeft, Action onComplete) {
    // Worked out from the original offset each time, so that repeated takedowns do not add up.
    Shot("DestroyBot").followOffset =
        originalDestroyTransposer + Axis::Right * (isLeft ? OffsetDestroy : -OffsetDestroy);
    // This point is a child of the car anchor, so once placed it travels on with the player's car.
    fakeBotAnim.SetPosition(botPos + Axis::Up);
    flash->SetAlpha(FlashStrength);
    flash->FadeTo(0, FlashTime);
    SetCameraState(CameraState::DestroyBot, false);

    const auto pace = [this](float to, float seconds, Ease ease) {
        // Each leg starts from 0.5 whatever the scale is at that moment: the first falls to 0.08,
        // the second rises to 1. Its seconds are game time, so the 0.2 of the second leg last
        // roughly 0.28 real seconds.
        return Tweens::Value(*this, DestroyStartTimeScale, to, seconds, SetDestroyAnim)
            .SetEase(ease)
            .SetClock(TweenClock::Step);
    };
    const auto finish = [this, onComplete] {
        // Normal time comes back before the callback, so whatever that starts runs at full speed.
        SetDestroyAnim(1);
        Call(onComplete);
        if (race->isRace() || race->isPause()) OnRevive();
    };
    slowMotion = pace(DestroyEndTimeScale, SlowDownTime, Ease::InOutQuad).OnComplete([this, pace, finish] {
        // The second leg takes over the same handle, so OnDisable can stop whichever one is
        // playing.
        slowMotion = pace(1, SpeedUpTime, Ease::Linear).OnComplete(finish);
    });
}

void CameraController::SetDestroyAnim(float timeScale) {
    Time::SetScale(timeScale);
    // The physics step shrinks with the time scale to keep the number of steps per real second. At
    // 0.08 a step of normal length would come 12.5 times less often, and motion would look jerky.
    Time::SetFixedDelta(Time::NormalStep * timeScale);
}

void CameraController::OnComplete() {
    player->vehicleVisualStats.onLightFake = false;
    FadeIn(FinishFadeTime);
    StartSequence(PlayFinish());
}

Sequence CameraController::PlayFinish() {
    cameraBrain.Play("Complete_2");
    // Real seconds, so a slow motion still in progress does not stretch the shot.
    co_await WaitRealSeconds(FinishShotTime);
    cameraBrain.Play("Complete_3");
}

}  // namespace nm
