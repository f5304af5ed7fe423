/*
 * Runs one guided step at a time over the race. A Tutorial method opens the step, places the hand
 * or the phone, and slows or stops time; a tap, key, tilt or time-out then all arrive at OnClick,
 * which closes the overlay, carries out the action and records the step as done. Cleaning up is
 * left to OnDisable, so deactivating the overlay is enough to restore the race's pace, whichever
 * way the step ends.
 */
#include "race/tutorials/tutorial_ingame_manager.h"

#include "core/data/data_manager.h"
#include "core/data/talks.h"
#include "core/ui/kit/kit.h"
#include "engine/base/time.h"
#include "engine/scene/animator.h"
#include "engine/tween/tweens.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"

namespace nm {
namespace {

constexpr float Darkness = 0.7f;    // opacity
constexpr float SlowMotion = 0.1f;  // of the normal pace
constexpr float LeastTilt = 0.2f;   // of the tilt's full range
constexpr float PhoneSwing = 32;    // degrees

// Real seconds.
constexpr float DarkenTime = 1;
constexpr float HoldGasTime = 8;
constexpr float UseNitroTime = 30;
constexpr float SwitchCamTime = 5;
constexpr float PlayerDeadTime = 30;
constexpr float DestroyBotTime = 6;  // with either steering: a player who waits is shown it done
// A tilt counts only after this long, so a device that already leans as the step opens doesn't
// answer it at once.
constexpr float TiltGrace = 1;
constexpr float DestroyTalkDelay = 1.5f;

// What a step tells the player to do. Ramming a car is told by the steering in use, which the pause menu may change.
const char* AdviceOf(TutorialID step, bool tilts) {
    // Only the ramming advice depends on the steering, and a step with no advice gives an empty
    // string.
    switch (step) {
        case TutorialID::HoldGas: return "HOLD THE GAS";
        case TutorialID::UseNitro: return "FIRE THE NITRO";
        case TutorialID::SwitchCam: return "CHANGE THE VIEW";
        case TutorialID::PlayerDead: return "HIT THE GAS";
        case TutorialID::DestroyBot: return tilts ? "TILT INTO ITS SIDE" : "STEER INTO ITS SIDE";
        default: return "";
    }
}

bool TiltSteers() {
    return ThePlayer().controlVihecle == ControlVihecle::TiltSteering;
}

}  // namespace

TutorialIngameManager::TutorialIngameManager() {
    backGround = AddPanel(*this, "backGround", {.top = Theme::Ink}).Blocking();
    txtAdvice = AddText(*this, "txtAdvice", "", Type::Overlay).FontSize(64).At(Anchor::Top, 0, 230);

    const auto focus = AddWidget<Button>(*this, "handFocus").Sized(100);
    handFocus = focus;
    handFocus->onClick.Connect(*this, [this] { OnClick(false); });
    // The gas is held, as the lesson asks, so the press answers the step, and the finger goes on to hold the pedal.
    handFocus->onDown.Connect(*this, [this] {
        // If a click follows the same press, OnClick finds no step open and returns.
        if (tutorialID == TutorialID::HoldGas) OnClick(false);
    });
    handFocus->handsOnPress = true;
    AddGlow(focus, "glow", Theme::Cyan).Fill(-150);
    fakeTransform = AddGroup(focus, "fakeTransform");
    // The copied control must not catch the touch, which is meant for the focus button around it.
    fakeTransform->gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    hand = AddImage(focus, "hand", Sprite::Svg("hand")).Sized(150).CenterX(24).CenterY(-84);
    Tweens::LocalMove(*this, hand->transform(), {8, -22, 0}, 0.4f).SetLoops(Tween::Forever, LoopType::Yoyo);

    const auto device = AddImage(*this, "phone", Sprite::Icon("tablet")).Sized(260).CenterY(-250);
    phone = &device.Add<Animator>();
    // The ramming step sets the time scale to 0, which would freeze an animation that runs on game
    // time.
    phone->useUnscaledTime = true;
    for (const auto& [name, side] : {std::pair{"tiltLeft", 1.f}, {"tiltRight", -1.f}}) {
        // The sine is 0 at t = 0 and t = 1 and peaks at t = 0.5, so the phone leans the full 32
        // degrees and comes back level. The sign of `side` picks the direction.
        const auto pose = [&turn = device->transform(), angle = side * PhoneSwing](float t) {
            turn.SetLocalEulerAngles({0, 0, angle * std::sin(t * Pi)});
        };
        phone->AddState(name, {.duration = 1.1f, .loops = true, .pose = pose});
    }
}

// Takes the wording for both ways of steering, as the player may switch before the step comes.
// Repeats are dropped: HoldGas adds one line, DestroyBot two.
void TutorialIngameManager::Rehearse(const std::vector<TutorialID>& steps) {
    std::vector<std::string>& advice = txtAdvice->mayShow;
    advice.clear();
    for (const TutorialID step : steps) {
        for (const bool tilts : {false, true}) {
            if (std::ranges::find(advice, AdviceOf(step, tilts)) == advice.end())
                advice.emplace_back(AdviceOf(step, tilts));
        }
    }
}

// Open has to come first here and in the other steps: it closes the step before, and that would
// remove a copy or stop a fade made earlier.
void TutorialIngameManager::TutorialHoldGas(const RectTransform& button) {
    Open(TutorialID::HoldGas, {Key::Up, Key::W});
    SpawnFakeObject(button);
    OnTutorialActive(HoldGasTime);
}

void TutorialIngameManager::TutorialUseNitro(const RectTransform& button) {
    Open(TutorialID::UseNitro, {Key::Shift});
    SpawnFakeObject(button);
    OnTutorialActive(UseNitroTime);
}

void TutorialIngameManager::TutorialSwitchCam(const RectTransform& button) {
    Open(TutorialID::SwitchCam, {Key::C});
    SpawnFakeObject(button);
    OnTutorialActive(SwitchCamTime);
}

// Points at the control itself, without laying a copy over the darkness.
void TutorialIngameManager::TutorialPlayerDead(const RectTransform& button) {
    Open(TutorialID::PlayerDead, {Key::Up, Key::W});
    PointAt(button);
    OnTutorialActive(PlayerDeadTime);
}

// Unlike the other steps, this one darkens and stops the race at once, with no fade. Tilt steering
// gets the phone and no keys; otherwise the hand and the keys of the given side are used.
void TutorialIngameManager::TutorialDestroyBot(bool isLeft, const RectTransform& button) {
    if (TiltSteers()) {
        Open(TutorialID::DestroyBot, {});
        WaitForTilt(isLeft);
    } else {
        Open(TutorialID::DestroyBot, {isLeft ? Key::Left : Key::Right, isLeft ? Key::A : Key::D});
        SpawnFakeObject(button);
    }
    // Passes false, so running out of time counts here as the player's own answer.
    timeOut = Tweens::Delay(*this, DestroyBotTime, [this] { OnClick(false); });
    backGround->SetAlpha(Darkness);
    changedTime = true;
    Time::SetScale(0);
}

// Closing first lets OnDisable clear the old step; done any later, it would wipe the id set here.
// Advice is chosen by the steering in use at this moment.
void TutorialIngameManager::Open(TutorialID id, std::vector<Key> stepKeys) {
    Close();
    tutorialID = id;
    keys = std::move(stepKeys);
    openedAt = Time::unscaledNow();
    txtAdvice->SetText(AdviceOf(id, TiltSteers()));
    backGround->SetAlpha(0);
    handFocus->SetActive(false);
    phone->SetActive(false);
    SetActive(true);
}

void TutorialIngameManager::PointAt(const RectTransform& button) {
    RectTransform& focus = handFocus->rectTransform();
    focus.SetSizeDelta(button.size());
    focus.SetCanvasPosition(button.canvasPosition());
    handFocus->SetActive(true);
}

// The copy is stretched over the focus, which already has the control's size, and is switched on
// in case the original is hidden.
void TutorialIngameManager::SpawnFakeObject(const RectTransform& button) {
    PointAt(button);
    GameObject& copy = button.gameObject().Copy(fakeTransform->gameObject());
    Widget{*RectTransform::Of(copy)}.Fill();
    copy.SetActive(true);
}

// Slowing and the time-out wait for the fade to end, so HoldGas gives up after 1 + 8 = 9 real
// seconds. The time is stored because TalkEnded may have to start the count instead.
void TutorialIngameManager::OnTutorialActive(float timeDelay) {
    stepTime = timeDelay;
    Tweens::Fade(*this, *backGround, Darkness, DarkenTime).OnComplete([this] {
        SlowDown();
        StartTimeOut();
    });
}

// The physics step shrinks with the time scale: at a tenth of both, as many steps fall in a real
// second as before. With the scale alone, motion would advance in a tenth as many steps and look
// jerky.
void TutorialIngameManager::SlowDown() {
    changedTime = true;
    Time::SetFixedDelta(Time::NormalStep * SlowMotion);
    Time::SetScale(SlowMotion);
}

void TutorialIngameManager::StartTimeOut() {
    timeOut = Tweens::Delay(*this, stepTime, [this] { OnClick(true); });
}

// Stops the fade, whose end would start the step's time while the talk is still on, and puts its
// results in place directly: full darkness and slow motion.
void TutorialIngameManager::HoldForTalk() {
    if (!isUseTutorial()) return;
    underTalk = true;
    Tweens::Kill(*backGround);
    backGround->SetAlpha(Darkness);
    txtAdvice->SetActive(false);
    SlowDown();
}

void TutorialIngameManager::TalkEnded() {
    // Clears the flag even if the step has gone meanwhile, and a second call does nothing.
    if (!std::exchange(underTalk, false) || !isUseTutorial()) return;
    txtAdvice->SetActive(true);
    StartTimeOut();
}

void TutorialIngameManager::WaitForTilt(bool isLeft) {
    wantedTilt = isLeft ? -1 : 1;
    phone->SetActive(true);
    phone->Play(isLeft ? "tiltLeft" : "tiltRight");
}

void TutorialIngameManager::Update() {
    // Multiplying by the wanted side lets one comparison serve both: for left, a tilt of -0.5
    // gives 0.5 and passes 0.2. With no side wanted the product is 0 and can't pass.
    const bool tilted = Time::unscaledNow() - openedAt > TiltGrace && Input::tilt() * wantedTilt > LeastTilt;
    // Whoever has found the gas by themselves need not let go of it to show that, as the hand's press need not.
    const auto answers = tutorialID == TutorialID::HoldGas ? Input::Held : Input::Pressed;
    if (tilted || std::ranges::any_of(keys, answers)) OnClick(false);
}

// However the step ends, the game runs at its own pace again.
void TutorialIngameManager::OnDisable() {
    Tweens::Kill(*backGround);
    timeOut.Kill();
    fakeTransform->gameObject().DestroyChildren();
    tutorialID = TutorialID::None;
    wantedTilt = 0;
    underTalk = false;
    txtAdvice->SetActive(true);
    // The pace is reset only if this overlay changed it, so a step closed during its fade leaves
    // the time scale alone.
    if (!std::exchange(changedTime, false)) return;
    Time::SetFixedDelta(Time::NormalStep);
    Time::SetScale(1);
}

// The step is copied before Close, which resets the id to None. That reset also makes a second
// answer return early. Closing first means the action runs at the normal pace.
void TutorialIngameManager::OnClick(bool isAuto) {
    const TutorialID step = tutorialID;
    if (step == TutorialID::None) return;
    Close();

    GameController& game = *GameController::Instance();
    switch (step) {
        case TutorialID::UseNitro: game.TutorialUseNitro(); break;
        case TutorialID::PlayerDead: game.TutorialPlayerDead(); break;
        case TutorialID::DestroyBot:
            game.AutoDestroyCar();
            game.raceController.tutor.Talk(Talks::DestroyedACar, DestroyTalkDelay);
            break;
        case TutorialID::SwitchCam:
            // A time-out leaves the view as the player has it.
            if (!isAuto) game.SwitchCamera();
            break;
        default: break;
    }
    // Steps that timed out are recorded as done too; only Close on its own leaves a step to be
    // offered again.
    TheData().SetTutorialDone(step);
}

}  // namespace nm
