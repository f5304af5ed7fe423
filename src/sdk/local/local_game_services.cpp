#include "sdk/local/local_game_services.h"

#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "sdk/local/screens/account_screens.h"

namespace nm {
namespace {

std::vector<AchievementDescription> ReadDescriptions() {
    std::vector<AchievementDescription> descriptions;
    for (const Json& item : Json::Load("data/achievements.json")["achievements"].Items()) {
        descriptions.push_back({static_cast<AchievementNames>(item["id"].As<int>() - 1), item["name"].As<std::string>(),
                                item["description"].As<std::string>()});
    }
    return descriptions;
}

}  // namespace

LocalGameServices::LocalGameServices(const ServiceSettings& settings)
    : LocalProvider(settings),
      path(Application::DataPath("game_services.json")),
      descriptions(ReadDescriptions()),
      account(GameAccount::Load(path)) {}

void LocalGameServices::LogIn(const Referable& owner, LoginCallback onDone) {
    Answer(owner, [this, onDone] {
        loggedIn = !FailsOnline(ServiceFailure::SignIn);
        Call(onDone, loggedIn);
    });
}

void LocalGameServices::LoadAchievements(const Referable& owner, AchievementsCallback onDone) {
    std::vector<AchievementRecord> records;
    for (const AchievementDescription& description : descriptions) {
        if (loggedIn) records.push_back({description.id, account.UnlockTimeOf(description.id)});
    }
    Answer(owner, [onDone, records] { Call(onDone, records); });
}

void LocalGameServices::LoadAchievementDescriptions(const Referable& owner, DescriptionsCallback onDone) {
    Answer(owner, [this, onDone] { Call(onDone, descriptions); });
}

void LocalGameServices::SubmitAchievement(const Referable& owner, AchievementNames achievement, SubmitCallback onDone) {
    Report(owner, loggedIn ? Unlock(achievement) : GameServicesError::NotLoggedIn, std::move(onDone));
}

void LocalGameServices::SubmitScore(const Referable& owner, int64_t score, LeaderboardNames, SubmitCallback onDone) {
    Report(owner, loggedIn ? Record(score) : GameServicesError::NotLoggedIn, std::move(onDone));
}

GameServicesError LocalGameServices::Unlock(AchievementNames achievement) {
    if (account.unlocked.contains(achievement)) return GameServicesError::AchievementAlreadySubmitted;
    GameAccount changed = account;
    changed.unlocked[achievement] = Time::localNow();
    const bool known = !NameOf(achievement).empty();
    return known && Commit(changed) ? GameServicesError::Success : GameServicesError::AchievementSubmitFailed;
}

GameServicesError LocalGameServices::Record(int64_t score) {
    GameAccount changed = account;
    changed.AddScore({score, Time::localNow()});
    return Commit(changed) ? GameServicesError::Success : GameServicesError::ScoreSubmitFailed;
}

bool LocalGameServices::Commit(const GameAccount& changed) {
    if (FailsOnline(ServiceFailure::Submit) || !changed.Save(path)) return false;
    account = changed;
    return true;
}

// An achievement that the account already has counts as a success, or a new save could never claim its reward.
void LocalGameServices::Report(const Referable& owner, GameServicesError result, SubmitCallback onDone) {
    const bool success =
        result == GameServicesError::Success || result == GameServicesError::AchievementAlreadySubmitted;
    Answer(owner, [=] { Call(onDone, success, result); });
}

void LocalGameServices::ShowAchievements() {
    if (!screen) screen = ProviderScreen::Open<AchievementsScreen>(UiLayer::Dialogs, account, descriptions);
}

void LocalGameServices::ShowLeaderboards() {
    if (!screen) screen = ProviderScreen::Open<LeaderboardScreen>(UiLayer::Dialogs, account);
}

}  // namespace nm
