/*
 * Counts points, combos and Challenge progress, and turns metres into gold. NearMiss() and
 * Destroy() each extend their own combo, then let Count() decide what the hit is worth. Combos age
 * through Advance() alone, so it has to be called as time passes.
 */
#include "race/rules/race_scorer.h"

#include <initializer_list>

namespace nm {
namespace {

// Seconds.
constexpr float ComboWindow = 3;             // seconds
constexpr float TimePerComboStep = 0.1f;     // seconds
constexpr float TimeForFirstDestroy = 0.5f;  // seconds

constexpr float EndlessMetresPerGold = 2.25f;
constexpr float MissionGoldPerMetre = 0.4f;

}  // namespace

int RaceScorer::Combo::Extend() {
    // Hits 2 s apart count 1, 2; after a gap of 3.5 s the next is 1 again.
    length = sinceLastHit <= ComboWindow ? length + 1 : 1;
    sinceLastHit = 0;
    return length;
}

void RaceScorer::Advance(bool isHighSpeed, float seconds) {
    for (Combo* combo : {&nearMisses, &destroys}) combo->sinceLastHit = isHighSpeed ? combo->sinceLastHit + seconds : 0;
}

Hit RaceScorer::NearMiss(int value) {
    ++nearMissCount;
    const int combo = nearMisses.Extend();
    return {combo, Count(ChallengeType::HighRisk, value), combo * TimePerComboStep};
}

Hit RaceScorer::Destroy(int value) {
    const int combo = destroys.Extend();
    // The third in a run buys 0.5 + 2 * 0.1 = 0.7 s.
    return {combo, Count(ChallengeType::Destroy, value), TimeForFirstDestroy + (combo - 1) * TimePerComboStep};
}

int RaceScorer::Count(ChallengeType kind, int value) {
    // A hit of the wrong kind adds no points or progress, though its combo has already grown.
    if (challengeType != ChallengeType::Points && challengeType != kind) return 0;
    const int counted = challengeType == ChallengeType::Points ? value : 1;
    progress += counted;
    points_ += value;
    return counted;
}

void EndlessReward::Accrue(float distance, float bonusPercent, bool doubled) {
    if (distance <= lastDistance) return;
    // From 100 to 145 m with 20 percent, doubled: 1.2 * 2 * 45 / 2.25 = 48 gold.
    sum += (1 + bonusPercent / 100) * (doubled ? 2 : 1) * (distance - lastDistance) / EndlessMetresPerGold;
    lastDistance = distance;
}

float GoldBonusDistance(float distance, float bonusPercent) {
    return distance * MissionGoldPerMetre * (1 + bonusPercent / 100);
}

}  // namespace nm
