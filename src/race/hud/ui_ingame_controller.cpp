/*
 * Runs the HUD through a race: setup, countdown, nitro, messages, pauses and the end.
 * OnResetStatus must come first, as it stores the race and the mode that later calls read, and
 * fits the elements to the mode. OnStartRace then refreshes the nitro and resets the points, and
 * CountDownAnim hands over the controls and sets isRacing; a pause ends through the same
 * countdown. The word and the notice each keep a delay that a newer message replaces.
 */
#include "race/hud/ui_ingame_controller.h"

#include "race/rules/word_hunt.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "race/game_race_controller.h"
#include "race/hud/challenge_infor.h"
#include "race/hud/death_flash.h"
#include "race/hud/gauges.h"
#include "race/hud/item_widgets.h"
#include "race/hud/touch_controls.h"
#include "race/hud/ui_combo.h"
#include "race/hud/ui_ingame.h"
#include "race/tutorials/tutorial_ingame_manager.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

struct Count {
    const char* text;
    SoundFX::Effect sound;
    Color color;
};

constexpr Count Counts[]{{"3", SoundFX::goThreeSnd, Colors::White},
                         {"2", SoundFX::goTwoSnd, Colors::White},
                         {"1", SoundFX::goOneSnd, Theme::Amber},
                         {"GO", SoundFX::goSnd, Theme::Green}};
constexpr float CountStampScale = 1.9f;  // times the digit's size

// Seconds.
constexpr float CountDownLeadIn = 1;
constexpr float CountFadeTime = 0.5f;
constexpr float DescribeDelay = 3;
constexpr float CompleteBannerDelay = 0.8f;
constexpr float CompleteBannerTime = 2.5f;
constexpr float WordTime = 3;
constexpr float NoticeTime = 2;
constexpr float CrashVibration = 0.2f;

constexpr float MetresPerKilometre = 1000;

// Collected letters are yellow and the rest grey: with 2 collected, NITRO shows NI in yellow and
// TRO in grey. None, or a count beyond the word's length, turns it all grey.
std::string WordText(const std::string& word, int collected) {
    if (collected <= 0 || collected > std::ssize(word)) return fmt::format("<color=#D7D8D9>{}</color>", word);
    return fmt::format("<color=#FFDF29>{}</color><color=#D7D8D9>{}</color>", word.substr(0, collected),
                       word.substr(collected));
}

// `popup` is held by reference until its animation ends, so it must live that long. `then` runs
// once the popup is inactive, which lets a caller show the next thing in its place.
void Dismiss(UIAnimPopup& popup, Action then = nullptr) {
    popup.AnimOut([&popup, then] {
        popup.SetActive(false);
        Call(then);
    });
}

}  // namespace

UIIngameController::UIIngameController(UIIngame& screen, InputManager& inputManager)
    : uIController(screen), inputManager(inputManager), view(screen.gameObject(), inputManager) {
    view.pauseBtn->onClick.Connect(*this, &UIIngameController::OnPauseClick);
    view.switchCameraBtn->onClick.Connect(*this, &UIIngameController::OnSwitchCamera);
    ConnectOffers();
    // Its large digits are painted ahead for these alone, not for every number.
    for (const Count& count : Counts) view.countDownText->mayShow.emplace_back(count.text);
    view.countDownText->mayShowOnlyThose = true;
}

void UIIngameController::Awake() {
    Singleton::Awake();
    UIManager::Instance()->SetIngameController(*this);
    Application::onBackground().Connect(*this, &UIIngameController::OnAppStateChanged);
}

// Only the end of its scene disables it.
void UIIngameController::OnDisable() {
    // The elements hang in the UIIngame screen and not in this scene, so they have to be taken
    // down by hand.
    if (view.root) view.root->Destroy();
}

bool UIIngameController::isRacingOnScreen() const {
    return isRacing && uIController.isActiveAndEnabled();
}

Sequence UIIngameController::OnResetStatus(GameRaceController& race, ModeOption mode) {
    using enum ModeOption;
    raceController = &race;
    currentRaceMode = mode;
    const bool earnsGold = mode == Mission || mode == Endless || mode == Special;
    view.currency->SetActive(earnsGold);
    view.currency->ResetValue();
    view.GoldBonusDistance->SetActive(mode == Mission || mode == Endless);
    view.GoldBonusDistance->SetGolden(mode == Endless);
    view.levelBlock->SetActive(mode == Mission || mode == Event || mode == Challenge);
    view.inputPannel->nitroObject->SetActive(mode != Special);
    view.challengeInfor->RehearseVerdicts(mode);
    view.wordText->mayShow.clear();
    if (mode == Endless) view.wordText->mayShow.emplace_back(WordHunt::Letters);
    if (mode == Mission) {
        view.textDescribe->SetText(race.data.currentMission().describe);
        SetStage();
    }
    co_await NextFrame();
}

// Turns stage positions from kilometres into shares of the level for the progress bar. A position
// of 1.5 on a level of 100 x 30 = 3000 metres lands at 1500 / 3000 = 0.5.
void UIIngameController::SetStage() const {
    const DataManager& data = raceController->data;
    const float levelLength = data.gameConfig.aiManagerZBotSize * data.currentLevel().length;
    for (const LevelMissionStage& stage : data.currentMission().listStage) {
        view.progress->AddStage(stage.positionStage * MetresPerKilometre / levelLength);
    }
}

void UIIngameController::OnStartRace(int targetPoint, ChallengeType type) {
    // Adding 0 changes no stock and only brings the count and the buttons up to date.
    UpdateNitro(0, true);
    view.uiCombo->StartGame(currentRaceMode, targetPoint, type);
}

// Takes about 5 seconds: the lead-in of 1, then four counts that fade in and out for 0.5 each. The
// controls stay hidden until the end. ResumeAnim uses it too.
Sequence UIIngameController::CountDownAnim() {
    Text& digit = *view.countDownText;
    view.inputPannel->SetActive(false);
    co_await WaitSeconds(CountDownLeadIn);

    digit.SetActive(true);
    for (const Count& count : Counts) {
        count.sound();
        digit.SetText(count.text);
        digit.SetColor(count.color.WithAlpha(0));
        digit.transform().SetLocalScale(CountStampScale);
        Tweens::Scale(*this, digit.transform(), 1.f, CountFadeTime).SetEase(Ease::OutExpo);
        Tweens::Fade(*this, digit, 1, CountFadeTime).SetEase(Ease::OutExpo);
        co_await WaitSeconds(CountFadeTime);
        // The fade-in may have a last step left when the wait ends, and must not work against the
        // fade-out.
        Tweens::Kill(digit);
        Tweens::Fade(*this, digit, 0, CountFadeTime).SetEase(Ease::InQuad);
        co_await WaitSeconds(CountFadeTime);
        Tweens::Kill(digit);
    }
    digit.SetActive(false);

    LoadInGameController();
    view.inputPannel->SetActive(true);
    isRacing = true;
    co_await NextFrame();
}

Sequence UIIngameController::ShowDescribeMission() {
    if (raceController->hasRival()) view.distanceProgress->SetActive(true);
    if (currentRaceMode != ModeOption::Mission) co_return;
    co_await WaitSeconds(DescribeDelay);
    // The distance bar may have come up by now, for a rival or through ShowDistanceProgress, and
    // then the description stays away.
    if (!view.distanceProgress->gameObject().activeSelf()) view.describeMission->SetActive(true);
}

void UIIngameController::ShowDistanceProgress() {
    Dismiss(*view.describeMission, [&progress = *view.distanceProgress] { progress.SetActive(true); });
}

void UIIngameController::UpdateWord(const std::string& word, int collected, Action onComplete) {
    view.wordText->SetText(WordText(word, collected));
    view.wordAnim->Show();
    // Another letter within 3 seconds starts the time over, so the word stays up until 3 seconds
    // after the last one.
    delayHideWordText.Kill();
    delayHideWordText = Tweens::Delay(*this, WordTime, [this, onComplete] { view.wordAnim->Hide(onComplete); });
}

void UIIngameController::ShowNotice(const std::string& text) {
    view.txtNotice->SetText(text);
    view.noticeDailyQuest->SetActive(true);
    delayHideNotice.Kill();
    delayHideNotice = Tweens::Delay(*this, NoticeTime, [this] { Dismiss(*view.noticeDailyQuest); });
}

// A positive `add` goes into the stock, any negative one spends a single charge, and 0 only
// refreshes. Special returns early, as its nitro group is hidden.
void UIIngameController::UpdateNitro(int add, bool fillUI) {
    if (currentRaceMode == ModeOption::Special) return;
    DataManager& data = raceController->data;
    RacePickups& pickups = raceController->pickups;
    if (add > 0) data.AddNitro(add);
    if (add < 0) pickups.SpendNitroCharge();

    TouchControls& controls = *view.inputPannel;
    const int charges = pickups.nitroCharges();
    controls.nitroCountText->SetText(charges);
    UpdateNitroProcess(1);
    if (fillUI) {
        // With 0 charges the ad offer shows. With 2 the boost button does, provided the status of
        // its tutorial is true; otherwise neither shows.
        controls.nitroAdReward->SetActive(charges <= 0);
        controls.nitroBtn->SetActive(charges > 0 && data.GetTutorialStatus(TutorialID::UseNitro));
    }
    inputManager.SetBoostMobile(false);
    InputManager::MobileInput.boostButton = false;
}

void UIIngameController::OnRaceStopped() const {
    ClearCached();
    ShowHighSpeed(false);
    ShowOpposite(false);
    view.timer->Silence();
    TutorialActionDone();
}

void UIIngameController::OnDead() {
    Device::Vibrate(CrashVibration);
    // The race learns of the crash through the flash's callback, not here.
    view.onDeathFx->Play([this] { raceController->OnCrash(); });
}

void UIIngameController::ShowCompleteInfor(bool isComplete) {
    view.inputPannel->SetActive(false);
    view.speedometer->SetActive(false);
    view.challengeInfor->RehearseVerdict(currentRaceMode, isComplete);
    Tweens::Delay(*this, CompleteBannerDelay, [this, isComplete] {
        view.challengeInfor->SetCompleteText(currentRaceMode, isComplete, CompleteBannerTime);
    });
}

void UIIngameController::OnPauseClick() {
    SoundFX::ClickSnd();
    PauseAction();
}

void UIIngameController::PauseAction() {
    // Before OnResetStatus there is no race to ask. The pause button and the app signal both come
    // through here, so the state is checked here and not by them.
    if (!raceController || !raceController->isRace()) return;
    raceController->PauseGame(true);
    UIManager::ShowSetting(true);
}

// A second call while the countdown runs is dropped, so one resume starts one countdown. The race
// stays paused until that is over.
void UIIngameController::OnResumeGame() {
    if (raceController && raceController->isPause() && !resuming.running()) resuming = StartSequence(ResumeAnim());
}

Sequence UIIngameController::ResumeAnim() {
    co_await CountDownAnim();
    raceController->PauseGame(false);
}

void UIIngameController::OnSwitchCamera() {
    if (!raceController || !(raceController->isRace() || raceController->isPause())) return;
    SoundFX::ClickSnd();
    raceController->CameraSwitcher();
}

// Reacts when the app comes back to the front, and does nothing while a tutorial is in use.
void UIIngameController::OnAppStateChanged(bool inBackground) {
    if (!inBackground && !isUseTutorial()) PauseAction();
}

}  // namespace nm
