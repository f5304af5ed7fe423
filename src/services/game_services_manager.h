#pragma once

#include "engine/scene/singleton.h"
#include "sdk/game_services_sdk.h"

namespace nm {

// The game's door to the player's account, achievements and leaderboard. Results come in a later frame, so a callback
// must capture only what lives as long as the game does, or a Ref.
class GameServicesManager final : public PersistentSingleton<GameServicesManager> {
public:
    explicit GameServicesManager(GameServicesSdk& services) : services(services) {}

    // As last loaded, after a sign-in.
    std::vector<AchievementRecord> achievements;

    bool IsLoggedIn() const { return services.isLoggedIn(); }
    // Does nothing, and never calls back, while a sign-in is running or once one has succeeded.
    void DOLogIn(GameServicesSdk::LoginCallback loginComplete = nullptr);

    void SubmitAchievement(AchievementNames achievement, GameServicesSdk::SubmitCallback submitComplete = nullptr);
    void SubmitUserPointScore(int64_t score, LeaderboardNames leaderboard,
                              GameServicesSdk::SubmitCallback submitComplete = nullptr);
    void LoadAchievements(GameServicesSdk::AchievementsCallback callback);
    void LoadAchievementDescriptions(GameServicesSdk::DescriptionsCallback callback);

    void ShowAchievementsUI() { services.ShowAchievements(); }
    void ShowLeaderboardsUI() { services.ShowLeaderboards(); }

    // A submission callback that logs the result.
    static void ScoreSubmitted(bool success, GameServicesError error);

private:
    GameServicesSdk& services;
    bool isRequest = false;
};

}  // namespace nm
