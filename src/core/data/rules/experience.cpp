/*
 * Reads the cost of a player level from the table, works out what levels and Endless distance pay,
 * and rebuilds level and experience from the mission reached.
 */
#include "core/data/rules/experience.h"

#include <algorithm>
#include <cmath>

#include "core/data/catalogues/progression_data.h"
#include "core/data/player_model.h"
#include "core/data/saturating.h"
#include "engine/base/math.h"

namespace nm {

float TargetExperience(const PlayerExpData& table, int playerLevel) {
    constexpr float ExtraPerLevel = 0.5f;
    const int level = std::max(playerLevel, 1);
    // Past the table its last row serves as the base, so two levels beyond a table of 50 rows cost
    // row 50 plus 1. Levels below 1 count as 1.
    const int row = std::min(level, static_cast<int>(table.playerLevelConditions.size()));
    return table.playerLevelConditions.at(row - 1).condition + static_cast<float>(level - row) * ExtraPerLevel;
}

float EndlessExp(float kilometres) {
    return RoundTo(kilometres * EndlessExpPerKilometre, 1);
}

int LevelUpGold(int playerLevel) {
    constexpr double GoldPerLevel = 500;
    // Worked in double so that a large level reaches SaturatedInt before it can overflow. Level 3
    // pays 2000.
    return SaturatedInt(GoldPerLevel * playerLevel + GoldPerLevel);
}

// Each mission counts as one level up to level 8; from there the levels take 1, 2, 3... missions.
void RebuildPlayerLevel(PlayerModel& player, const PlayerExpData& table, Booking right) {
    constexpr int FirstSlowLevel = 8;
    const int mission = player.currentLevel;
    if (mission >= FirstSlowLevel) {
        const int missionsBeyond = mission - FirstSlowLevel;
        // The largest n whose sum 1 + 2 + ... + n still fits into the missions beyond. Mission 10
        // leaves 2, so n is 1: level 9 with 1 experience over.
        const int slowLevels = static_cast<int>((std::sqrt(static_cast<float>(8 * missionsBeyond + 1)) - 1) / 2);
        player.playerLevel.Set(FirstSlowLevel + slowLevels, right);
        player.currentExp.Set(static_cast<float>(missionsBeyond - slowLevels * (slowLevels + 1) / 2), right);
        return;
    }
    player.playerLevel.Set(mission, right);
    if (mission == 1) return;
    auto leftOver = static_cast<float>(mission - 1);
    for (int level = 1; level < mission; ++level) leftOver -= TargetExperience(table, level);
    // Where the table asks for more than the missions gave, the remainder falls below zero and is
    // held at none.
    player.currentExp.Set(std::max(0.f, RoundTo(leftOver, 1)), right);
}

}  // namespace nm
