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
    // Read from a file that had entries that did not read. The file was set aside, and this one should be written.
    bool fromDamagedFile = false;

    std::optional<DateTime> UnlockTimeOf(AchievementNames achievement) const;
    void AddScore(Score score);

    // A missing file gives a new account. Of a damaged one, every entry that reads is kept, and the file is set aside
    // whole, under a name that no earlier such copy has.
    static GameAccount Load(const std::string& path);
    std::string ToJson() const;
};

}  // namespace nm
