#pragma once

#include "core/data/game_enums.h"

namespace nm {

// What a near miss or a destroyed car was worth.
struct Hit {
    int combo = 0;      // its place in a run of its kind, from 1
    int counted = 0;    // toward the goal; 0 in a Challenge for the other kind
    float seconds = 0;  // that it buys in a Mission
};

// Points, combos and the progress of a Challenge.
class RaceScorer {
public:
    ChallengeType challengeType = ChallengeType::Points;
    int challengePointTarget = 100;

    int points() const { return points_; }
    int challengeTarget() const { return progress; }
    bool isTargetReached() const { return progress >= challengePointTarget; }
    int numberNearmissPerSession() const { return nearMissCount; }

    // Combos only run out at high speed.
    void Advance(bool isHighSpeed, float seconds);
    Hit NearMiss(int value);
    Hit Destroy(int value);

private:
    struct Combo {
        int length = 0;
        float sinceLastHit = 0;  // seconds

        int Extend();
    };

    int Count(ChallengeType kind, int value);

    Combo nearMisses;
    Combo destroys;
    int points_ = 0;
    int progress = 0;
    int nearMissCount = 0;
};

// The gold that an Endless run earns by its distance.
class EndlessReward {
public:
    float rewardSum() const { return sum; }
    // Pays for the metres beyond the farthest so far.
    void Accrue(float distance, float bonusPercent, bool doubled);

private:
    float sum = 0;
    float lastDistance = 0;  // metres
};

// The gold that a Mission shows for the metres driven.
float GoldBonusDistance(float distance, float bonusPercent);

}  // namespace nm
