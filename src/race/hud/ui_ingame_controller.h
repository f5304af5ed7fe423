#pragma once

#include "core/data/game_enums.h"
#include "engine/tween/tween.h"
#include "flow/ui_manager.h"
#include "race/hud/hud_view.h"

namespace nm {

class GameRaceController;
class UIIngame;
enum class ADTYPE;
struct CarModel;
struct FakeInfor;

// The HUD of a race, into which the race pushes every value. It lives in the race scene, so it keeps running while its
// elements, which lie in the UIIngame screen, are hidden. There is no instance outside a race scene.
class UIIngameController : public Singleton<UIIngameController>, public IngameHud {
public:
    UIIngameController(UIIngame& screen, InputManager& inputManager);

    // The start.
    Sequence OnResetStatus(GameRaceController& race, ModeOption mode);
    void SetLevelText(const std::string& text) const;
    void ShowChallengeInfor(ChallengeType type, float targetPoint, float targetSecond) const;
    void ShowRivalTag(const FakeInfor& rival, const Transform& car) const;
    void OnStartRace(int targetPoint, ChallengeType type);
    Sequence CountDownAnim();
    Sequence ShowDescribeMission();
    void ShowDistanceProgress();
    void LoadInGameController() const;

    // The read-outs. Shares run from 0 to 1.
    void SetTimerText(float seconds) const;
    void AnimExtraTime(const std::string& seconds) const;
    void SetDistanceText(const std::string& text) const;
    void SetProgressBar(float share) const;
    void UpdateAiProgress(float share) const;
    void SetSpeedText(const std::string& text) const;
    void SetSpeedBar(float value, int gear) const;
    void ShowHighSpeed(bool isShow) const;
    void SetHighSpeedTime(float seconds) const;
    void ShowOpposite(bool isShow) const;
    void SetOppositeTime(float seconds) const;
    void SetGoldBonusDistanceText(const std::string& text, bool useScale) const;
    UICombo& uiCombo() const { return *view.uiCombo; }

    // Pickups.
    void SetStartPointParticle(const Vec3& worldPosition) const;
    void UpdateGoldValue(int total) const;
    void UpdateDiamondValue(int total) const;
    void OnCountDownItem(ItemType type, int slot) const;
    void UpdateCountDownItemProcess(float share, int slot) const;
    // What the slot's ring shows: 0 once it has gone.
    float countDownItemFill(int slot) const;
    void OpenEndlessGiftBox(std::function<void(ItemType)> onComplete) const;
    void UpdateWord(const std::string& word, int collected, Action onComplete);
    void ShowNotice(const std::string& text);

    // Nitro. UpdateNitro adds to the stock or spends a charge; with `fillUI` it also picks the button to show.
    void UpdateNitro(int add, bool fillUI);
    void UpdateNitroProcess(float share) const;
    void StatusBtnNitro(bool isShow) const;

    // Stopping and going on.
    void ClearCached() const;
    // Lets go of the controls, and drops a tutorial step that is up.
    void OnRaceStopped() const;
    void OnDead();
    void ShowCompleteInfor(bool isComplete);
    void PauseAction();
    void OnResumeGame();

    // Tutorial steps.
    bool isUseTutorial() const;
    TutorialID stepOnScreen() const;
    // The steps that the race may come to are painted ahead with the rest of its screen.
    void RehearseLessons(const std::vector<TutorialID>& steps) const;
    void ShowTutorialHoldGas() const;
    void ShowTutorialUseNitro() const;
    void ShowTutorialDestroyBot(bool isLeft) const;
    void ShowTutorialPlayerDead() const;
    void ShowTutorialSwitchCam() const;
    void TutorialActionDone() const;
    // The talk that announces the step on screen plays over it.
    void HoldStepForTalk() const;
    void StepTalkEnded() const;

    // Offers, in ui_ingame_offers.cpp. The grant of an ad arrives through OnReward.
    void WatchAdNitro();
    void OnReward(ADTYPE reward);
    Sequence ShowLevelHard();
    void OnExtraTime();
    void OnExtraNitro();
    void OnExtraSpeed();
    void OnContinueGame();
    Sequence ShowSuperCarInfor(bool canShow, const CarModel* car);
    Sequence ShowSelectControlUI();
    void SelectControlDone();

    bool isRacingOnScreen() const override;
    void ShowQuestNotice(const std::string& text) override { ShowNotice(text); }

private:
    void Awake() override;
    void OnDisable() override;
    void ConnectOffers();
    void SetStage() const;
    void OnPauseClick();
    void OnSwitchCamera();
    void OnAppStateChanged(bool inBackground);
    Sequence ResumeAnim();
    void AskForAd(ADTYPE purpose);
    void CloseLevelHard() const;

    UIIngame& uIController;
    InputManager& inputManager;
    const HudView view;

    GameRaceController* raceController = nullptr;
    ModeOption currentRaceMode = ModeOption::Mission;
    bool isRacing = false;
    bool canPressAdsBtn = true;
    RunningSequence resuming;
    Tween delayHideWordText;
    Tween delayHideNotice;
};

}  // namespace nm
