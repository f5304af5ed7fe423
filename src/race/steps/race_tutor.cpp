#include "race/steps/race_tutor.h"

#include "core/data/data_manager.h"
#include "core/data/talks.h"
#include "core/ui/ui_toast.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/ai_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr float NitroLessonDistance = 500;  // metres
constexpr float HighRiskTalkDelay = 0.5f;   // seconds
// A lesson that slows the race begins only this far from the finish, so that the car never crosses it under the
// lesson. The ramming step stands the race still, and its car is where the traffic put it.
constexpr float LeastRoadToLearn = 250;  // metres

constexpr Lesson HoldGasLesson{TutorialID::HoldGas, Talks::HoldGas, &UIIngameController::ShowTutorialHoldGas};
constexpr Lesson UseNitroLesson{TutorialID::UseNitro, Talks::UseNitro, &UIIngameController::ShowTutorialUseNitro};
constexpr Lesson SwitchCamLesson{TutorialID::SwitchCam, Talks::SwitchCam, &UIIngameController::ShowTutorialSwitchCam};

constexpr const char* NitroLearnt = "Nice!";

}  // namespace

bool RaceTutor::IsDone(TutorialID id) const {
    return race.data.GetTutorialStatus(id);
}

bool RaceTutor::isFree() const {
    return race.isRace() && !talking && !race.hud.isUseTutorial();
}

bool RaceTutor::mayShowStep() const {
    return race.isRace() && !race.hud.isUseTutorial() && race.clock().leavesTimeToLearn() &&
           race.roadLeft() >= LeastRoadToLearn;
}

bool RaceTutor::canTeach() const {
    return isFree() && race.clock().leavesTimeToLearn();
}

bool RaceTutor::isTeaching() const {
    return talking || race.hud.isUseTutorial();
}

void RaceTutor::Talk(int talk, float delay, Action then) {
    StartSequence(TalkWhenFree(talk, delay, std::move(then)));
}

Sequence RaceTutor::TalkWhenFree(int talk, float delay, Action then) {
    co_await WaitRealSeconds(delay);
    while (!isFree()) co_await NextFrame();
    co_await Say(talk);
    Call(then);
}

Sequence RaceTutor::Say(int talk) {
    ShowTalk(talk);
    // A pause or a crash closes it too.
    while (!isFree()) co_await NextFrame();
}

void RaceTutor::ShowTalk(int talk, TutorialID lesson) {
    talking = true;
    talkOf = lesson;
    // The talk belongs to the base scene, and may outlive the race.
    UIManager::ShowIntroGame(true, talk, [self = Ref{*this}] {
        if (!self) return;
        self->talking = false;
        self->talkOf = TutorialID::None;
    });
}

TutorialID RaceTutor::lessonOnScreen() const {
    return talking && talkOf != TutorialID::None ? talkOf : race.hud.stepOnScreen();
}

void RaceTutor::Teach(const Lesson& lesson) {
    StartSequence(TeachWhenFree(lesson));
}

// The step comes up with its talk, so that the control that the talk names is on screen, and the race slows while
// the player listens. A crash drops the step: it comes again once the race runs, under the rest of its talk if that
// is still up, or alone, for a player who has heard why.
Sequence RaceTutor::TeachWhenFree(Lesson lesson) {
    while (!IsDone(lesson.id)) {
        while (!mayShowStep() || (talking && talkOf != lesson.id)) co_await NextFrame();
        (race.hud.*lesson.showStep)();
        if (!race.data.HasHeardTalk(lesson.id)) {
            race.data.SetTalkHeard(lesson.id);
            ShowTalk(lesson.talk, lesson.id);
        }
        if (talking) race.hud.HoldStepForTalk();
        while (race.hud.isUseTutorial()) {
            if (!talking) race.hud.StepTalkEnded();
            co_await NextFrame();
        }
    }
}

LessonsAhead RaceTutor::Ahead() const {
    LessonsAhead ahead;
    const auto teach = [this, &ahead](const Lesson& lesson) {
        if (!race.data.HasHeardTalk(lesson.id)) ahead.talks.push_back(lesson.talk);
        ahead.steps.push_back(lesson.id);
    };
    if (race.currentMode == ModeOption::Mission) {
        if (const Lesson* lesson = StartLesson()) teach(*lesson);
        if (!IsDone(TutorialID::UseNitro)) {
            teach(UseNitroLesson);
            ahead.toasts.emplace_back(NitroLearnt);
        }
        if (mayTeachRamming()) {
            ahead.steps.push_back(TutorialID::DestroyBot);
            ahead.talks.push_back(Talks::DestroyedACar);
        }
    }
    if (mayRemarkOnNearMiss()) ahead.talks.push_back(Talks::HighRisk);
    return ahead;
}

bool RaceTutor::mayTeachRamming() const {
    return race.currentMode == ModeOption::Mission && !IsDone(TutorialID::DestroyBot) &&
           race.data.player.currentLevel > 1;
}

const Lesson* RaceTutor::StartLesson() const {
    if (!IsDone(TutorialID::HoldGas)) return &HoldGasLesson;
    if (!IsDone(TutorialID::SwitchCam) && IsDone(TutorialID::DestroyBot) && IsDone(TutorialID::HighRisk))
        return &SwitchCamLesson;
    return nullptr;
}

bool RaceTutor::mayRemarkOnNearMiss() const {
    return !IsDone(TutorialID::HighRisk) && race.data.player.currentLevel > 1;
}

void RaceTutor::OnMissionStart() {
    if (const Lesson* lesson = StartLesson()) Teach(*lesson);
}

void RaceTutor::OnMissionDistance(float distance) {
    if (distance < NitroLessonDistance || IsDone(TutorialID::UseNitro) || std::exchange(showTutNitro, true)) return;
    Teach(UseNitroLesson);
}

void RaceTutor::OnNearMiss() {
    if (!mayRemarkOnNearMiss()) return;
    isTutorialTrigger = true;
    race.data.SetTutorialDone(TutorialID::HighRisk);
    Talk(Talks::HighRisk, HighRiskTalkDelay, [this] { isTutorialTrigger = false; });
}

void RaceTutor::CheckShowTutorial(const Transform& target, TutorialID id) {
    if (IsDone(id) || isTutorialTrigger || !canTeach()) return;
    tutorialTarget = target;
    if (id != TutorialID::DestroyBot || !IsDone(TutorialID::HighRisk)) return;

    race.ending.reviveFreeCount = 1;
    isTutorialTrigger = true;
    const bool isLeft = race.player->transform().InverseTransformPoint(target.position()).x < 0;
    race.hud.ShowTutorialDestroyBot(isLeft);
}

void RaceTutor::AutoDestroyCar() {
    if (!tutorialTarget) return;
    isUseTutorial = true;
    race.player->vehicleStandardInput.SetTarget(*tutorialTarget);
}

void RaceTutor::OnFinishTutorial() {
    isUseTutorial = false;
    race.player->vehicleStandardInput.OnFinishTutorial();
    race.hud.TutorialActionDone();
}

void RaceTutor::TutorialUseNitro() {
    UIToast::Toast(NitroLearnt, true, ToastType::MuteSound);
    race.pickups.StartNitro();
    race.hud.StatusBtnNitro(true);
    race.hud.UpdateNitro(-1, false);
    race.hud.TutorialActionDone();
}

void RaceTutor::ResetTutorial(TutorialID newId) {
    isTutorialTrigger = false;
    race.aISpawn.ResetTutorial(newId);
}

}  // namespace nm
