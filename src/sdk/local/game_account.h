#pragma once

#include <map>

#include "sdk/game_services_sdk.h"

namespace nm {

// What the local account has achieved.
struct GameAccount {
    static constexpr size_t MaxScores = 10;

    struct Score {
        int64_t points = 0;
        DateTime time;
    };

    std::map<AchievementNames, DateTime> unlocked;
    std::vector<Score> scores;  // the best, highest first, each once

    std::optional<DateTime> UnlockTimeOf(AchievementNames achievement) const;
    void AddScore(Score score);

    // A missing file gives a new account, and so does a damaged one, which is set aside.
    static GameAccount Load(const std::string& path);
    bool Save(const std::string& path) const;
};

}  // namespace nm
