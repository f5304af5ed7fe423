#pragma once

#include <string>

#include "core/data/rules/race_rewards.h"

namespace nm {

enum class ChallengeType;

// Everything that the result screen says about one race.
struct ResultSheet {
    struct Entry {
        std::string caption;
        std::string value;
    };

    RaceRewards rewards;
    std::string title;
    bool isFailure = false;
    bool offersReplay = false;  // the amber button runs the same race again
    Entry header;
    std::string prizeCaption;
    bool prizeIsGems = false;
    bool showsRaceBonus = false;
    bool showsBet = false;  // in place of the time line
    Entry time;
    std::string distance, points, highSpeed;

    static ResultSheet Mission(const RaceFigures& race, const RaceRewards& rewards, bool lost);
    static ResultSheet Challenge(const RaceFigures& race, const RaceRewards& rewards, ChallengeType type, int target);
    static ResultSheet Special(const RaceFigures& race, const RaceRewards& rewards);
    static ResultSheet Endless(const RaceFigures& race, const RaceRewards& rewards);
    static ResultSheet Dual(const RaceFigures& race, const RaceRewards& rewards, bool won);
};

}  // namespace nm
