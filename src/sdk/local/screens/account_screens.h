#pragma once

#include "sdk/local/game_account.h"
#include "sdk/local/screens/provider_screen.h"

namespace nm {

// Every achievement, with the day on which the account unlocked it.
class AchievementsScreen final : public ProviderScreen {
public:
    AchievementsScreen(const GameAccount& account, const std::vector<AchievementDescription>& descriptions);
};

// The account's best scores.
class LeaderboardScreen final : public ProviderScreen {
public:
    explicit LeaderboardScreen(const GameAccount& account);
};

}  // namespace nm
