/*
 * Passes sign-in, score and achievement calls on to the game services SDK, naming this manager as
 * their owner. Only sign-in keeps state here: a flag bars a second attempt while one is running,
 * and a success loads the achievements into the manager's list.
 */
#include "services/game_services_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace nm {

void GameServicesManager::DOLogIn(GameServicesSdk::LoginCallback loginComplete) {
    if (isRequest || IsLoggedIn()) return;
    isRequest = true;
    services.LogIn(*this, [this, loginComplete](bool success) {
        // The list comes through a callback of its own, so loginComplete may run while
        // achievements still holds its earlier content.
        if (success) LoadAchievements([this](const auto& loaded) { achievements = loaded; });
        // Cleared on failure as well, so that a failed sign-in can be tried again.
        isRequest = false;
        Log::Info("Login success: {}", TrueOrFalse(success));
        Call(loginComplete, success);
    });
}

void GameServicesManager::SubmitAchievement(AchievementNames achievement,
                                            GameServicesSdk::SubmitCallback submitComplete) {
    services.SubmitAchievement(*this, achievement, std::move(submitComplete));
}

void GameServicesManager::SubmitUserPointScore(int64_t score, LeaderboardNames leaderboard,
                                               GameServicesSdk::SubmitCallback submitComplete) {
    services.SubmitScore(*this, score, leaderboard, std::move(submitComplete));
}

void GameServicesManager::LoadAchievements(GameServicesSdk::AchievementsCallback callback) {
    services.LoadAchievements(*this, std::move(callback));
}

void GameServicesManager::LoadAchievementDescriptions(GameServicesSdk::DescriptionsCallback callback) {
    services.LoadAchievementDescriptions(*this, std::move(callback));
}

void GameServicesManager::ScoreSubmitted(bool success, GameServicesError error) {
    if (!success) Log::Error("Score failed to submit: {}", NameOf(error));
    Log::Info("Submit score result: {} message:{}", TrueOrFalse(success), NameOf(error));
}

}  // namespace nm
