#pragma once

#include <string>
#include <vector>

#include "core/data/game_enums.h"
#include "engine/scene/component.h"

namespace nm {

class GameRaceController;
class UIIngameController;

// What a race teaches in Mission: a talk, then a step that has the player do it.
struct Lesson {
    TutorialID id;
    int talk;
    void (UIIngameController::*showStep)() const;
};

// What a race may come to teach, painted ahead before GO: the talks by their numbers, the steps, and the toasts.
struct LessonsAhead {
    std::vector<int> talks;
    std::vector<TutorialID> steps;
    std::vector<std::string> toasts;
};

// Decides when a race teaches what. The talks and the overlay do the teaching.
class RaceTutor : public Component {
public:
    explicit RaceTutor(GameRaceController& race) : race(race) {}

    // The driver is ramming a car for the player.
    bool isUseTutorial = false;
    // A talk or a step is up: the race's clock waits for it, and a crash costs nothing.
    bool isTeaching() const;
    // The lesson whose talk or step is on screen, or None.
    TutorialID lessonOnScreen() const;
    // From what the player has learnt when the race starts.
    LessonsAhead Ahead() const;
    // The race places the traffic car that the ramming step has the player destroy.
    bool mayTeachRamming() const;

    void OnMissionStart();
    void OnMissionDistance(float distance);
    void OnNearMiss();
    // The player is about to pass that traffic car.
    void CheckShowTutorial(const Transform& target, TutorialID id);

    // What the steps do when they end.
    void AutoDestroyCar();
    void OnFinishTutorial();
    void TutorialUseNitro();
    void ResetTutorial(TutorialID newId);

    // A talk, and what it announces. Each waits until the race runs and nothing else is being taught.
    void Talk(int talk, float delay = 0, Action then = nullptr);

private:
    Sequence TalkWhenFree(int talk, float delay, Action then);
    // The lesson that a Mission starts with, if any.
    const Lesson* StartLesson() const;
    bool mayRemarkOnNearMiss() const;
    void Teach(const Lesson& lesson);
    Sequence TeachWhenFree(Lesson lesson);
    // Shows the talk, and waits for it to close and the race to run.
    Sequence Say(int talk);
    // `lesson` is the one whose step the talk announces, if any.
    void ShowTalk(int talk, TutorialID lesson = TutorialID::None);
    bool isFree() const;
    // The race runs with no step up, and has time and road enough left to learn.
    bool mayShowStep() const;
    // Free, with time enough left to learn.
    bool canTeach() const;
    bool IsDone(TutorialID id) const;

    GameRaceController& race;
    Ref<const Transform> tutorialTarget;
    bool isTutorialTrigger = false;  // one has fired, and holds the next back
    bool showTutNitro = false;
    bool talking = false;
    TutorialID talkOf = TutorialID::None;
};

}  // namespace nm
