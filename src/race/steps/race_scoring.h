#pragma once

#include "engine/scene/component.h"
#include "race/rules/race_scorer.h"
#include "race/rules/word_hunt.h"

namespace nm {

class GameRaceController;

// Pays the player for what happens on the road, and tells the HUD, the record and the daily quests.
class RaceScoring : public Component {
public:
    explicit RaceScoring(GameRaceController& race);

    RaceScorer scorer;
    EndlessReward endlessReward;

    // While racing: in each physics step, and after each frame.
    void Step();
    void Advance(float seconds);

    // The toasts that a race of that mode may raise, with any number and any word in them.
    static std::vector<std::string> Toasts(ModeOption mode);

    void NearMissTrigger(int value, bool isLeft);
    void DestroyTrigger(const Vec3& position, int value, bool isLeft);
    // Checkpoints, and the gold for the distance.
    void OnMissionDistance(float distance);

    // Endless.
    void EndlessNextPath(int sections) const;
    bool useLetter() const { return wordHunt.useLetter(); }
    void NextLetter();

    // Hands the quest of that kind its progress, and announces it if that completes it.
    void ReportQuest(DAILYQUEST_TYPE type, float value) const;

private:
    void Award(const Hit& hit, bool isNearMiss, bool isLeft);
    void EndlessRewardFunc();
    void LetterFunction(float playerPos);
    // For the quests that must be done in one race.
    void ReportQuestIfMet(DAILYQUEST_TYPE type, float value) const;
    bool isEndless() const;

    GameRaceController& race;
    WordHunt wordHunt;
    size_t stageCount = 0;
};

}  // namespace nm
