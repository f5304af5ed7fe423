#pragma once

#include "sdk/local/game_account.h"
#include "sdk/local/local_provider.h"

namespace nm {

class PopupBase;

// One account on this machine, kept in game_services.json, with a screen for its achievements and one for its scores.
class LocalGameServices final : public LocalProvider, public GameServicesSdk {
public:
    explicit LocalGameServices(const ServiceSettings& settings);

    bool isLoggedIn() const override { return loggedIn; }
    void LogIn(const Referable& owner, LoginCallback onDone) override;
    void LoadAchievements(const Referable& owner, AchievementsCallback onDone) override;
    void LoadAchievementDescriptions(const Referable& owner, DescriptionsCallback onDone) override;
    void SubmitAchievement(const Referable& owner, AchievementNames achievement, SubmitCallback onDone) override;
    void SubmitScore(const Referable& owner, int64_t score, LeaderboardNames board, SubmitCallback onDone) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    // Keeps the change and reports a success once it is stored; otherwise goes back to what is stored, and reports the
    // failure.
    void Commit(GameAccount changed, const Referable& owner, GameServicesError failure, SubmitCallback onDone);
    void Report(const Referable& owner, GameServicesError result, SubmitCallback onDone);
    void Warn(std::error_code writeError) const;

    const std::string path;
    const std::vector<AchievementDescription> descriptions;
    GameAccount account;  // with the changes on their way to the file
    GameAccount stored;
    int copiesHandedOver = 0;
    bool loggedIn = false;
    Ref<PopupBase> screen;
};

}  // namespace nm
