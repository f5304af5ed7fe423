#pragma once

#include "core/data/game_enums.h"
#include "engine/scene/singleton.h"
#include "world/race_link.h"

namespace nm {

class Camera;
class GameRaceController;
class VehicleController;
enum class ADTYPE;
struct RaceStage;

// The one door to the race, for the traffic, the triggers, the tutorials and the fail screen. It forwards to its
// GameRaceController, and turns away what comes at the wrong moment. There is no instance outside a race scene.
class GameController : public Singleton<GameController>, public RaceLink {
public:
    GameController(Camera& mainCam, const RaceStage& stage);

    GameRaceController& raceController;

    bool isRace() const override;
    bool isPause() const override;
    bool isComplete() const override;
    bool isHighSpeed() const override;
    bool isBoosting() const override;
    bool useShield() const override;
    bool useMagnet() const;
    bool isUseTutorial() const override;
    float highSpeedConfig() const override;
    VehicleController& player() const;
    ModeOption currentMode() const;

    // From the road.
    void OnDead(int botIndex) override;
    void DestroyTrigger(const Vec3& position, bool isLeft) override;
    void CamDestroyAnim(const Vec3& position, bool isLeft) override;
    void GainPoint(int value, bool isLeft);
    void OnCompleteTrigger();
    void SetAIResult();

    // From the tutorials.
    void SwitchCamera();
    void CheckShowTutorial(const Transform& target, TutorialID id);
    void AutoDestroyCar();
    void TutorialUseNitro();
    void TutorialPlayerDead();
    void OnFinishTutorial() override;

    // From the fail screen: two ways to go on, and those to give up.
    void OnRevive();
    void OnBuyTime(float seconds);
    void CompleteEndless();
    void CompleteEvent();
    void CompleteDual();
    void LoseMission();

    void OnReward(ADTYPE reward);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Camera& mainCam;
};

}  // namespace nm
