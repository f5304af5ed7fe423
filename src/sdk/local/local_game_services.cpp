/*
 * Keeps a game account in memory and in a JSON file, and answers its callers in a later frame.
 * LogIn sets the flag that submissions and the loading of records check. A submission changes a
 * copy of the account, and Commit puts that copy in place and hands it to the file writer.
 * `account` runs ahead of the file, while `stored` is the last copy known to be written and the
 * state to go back to when a write fails. The two screens read the account when they open.
 */
#include "sdk/local/local_game_services.h"

#include <memory>

#include "engine/base/file_writer.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "sdk/local/screens/account_screens.h"

namespace nm {
namespace {

// Ids in the file count from 1 and the enum values from 0, so id 1 becomes the value 0.
std::vector<AchievementDescription> ReadDescriptions() {
    std::vector<AchievementDescription> descriptions;
    for (const Json& item : Json::Load("data/achievements.json")["achievements"].Items()) {
        descriptions.push_back({static_cast<AchievementNames>(item["id"].As<int>() - 1), item["name"].As<std::string>(),
                                item["description"].As<std::string>()});
    }
    return descriptions;
}

}  // namespace

// The path must be set before the account is loaded from it, and `stored` is copied last, so the
// members' order in the class matters here.
LocalGameServices::LocalGameServices(const ServiceSettings& settings)
    : LocalProvider(settings),
      path(Application::DataPath("game_services.json")),
      descriptions(ReadDescriptions()),
      account(GameAccount::Load(path)),
      stored(account) {
    // What was kept of a damaged file replaces it.
    if (account.fromDamagedFile) FileWriter::Write(path, account.ToJson(), *this, [this](auto error) { Warn(error); });
}

// Whether it fails is decided when the answer runs, after the wait. A failed attempt also ends an
// earlier login, and if the owner is gone by then the flag stays as it was.
void LocalGameServices::LogIn(const Referable& owner, LoginCallback onDone) {
    Answer(owner, [this, onDone] {
        loggedIn = !FailsOnline(ServiceFailure::SignIn);
        Call(onDone, loggedIn);
    });
}

// The records are gathered now, not when the answer runs, so an unlock during the wait is not in
// them. Without a login the list is empty.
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
    using enum GameServicesError;
    if (!loggedIn) return Report(owner, NotLoggedIn, std::move(onDone));
    // Answered without a write, so the time of the first unlock stays.
    if (account.unlocked.contains(achievement)) return Report(owner, AchievementAlreadySubmitted, std::move(onDone));
    if (NameOf(achievement).empty()) return Report(owner, AchievementSubmitFailed, std::move(onDone));
    GameAccount changed = account;
    changed.unlocked[achievement] = Time::localNow();
    Commit(std::move(changed), owner, AchievementSubmitFailed, std::move(onDone));
}

// The board is ignored: scores for any of them go into the one list of the account.
void LocalGameServices::SubmitScore(const Referable& owner, int64_t score, LeaderboardNames, SubmitCallback onDone) {
    if (!loggedIn) return Report(owner, GameServicesError::NotLoggedIn, std::move(onDone));
    GameAccount changed = account;
    changed.AddScore({score, Time::localNow()});
    Commit(std::move(changed), owner, GameServicesError::ScoreSubmitFailed, std::move(onDone));
}

void LocalGameServices::Commit(GameAccount changed, const Referable& owner, GameServicesError failure,
                               SubmitCallback onDone) {
    // Comes before any change, so a refused submission leaves both the account and the file alone.
    if (FailsOnline(ServiceFailure::Submit)) return Report(owner, failure, std::move(onDone));
    // In place before it is written, so that a second submission made meanwhile builds on this one
    // instead of losing it.
    account = std::move(changed);
    const int copy = ++copiesHandedOver;
    // Told once more if a copy that failed is written later, when the writer tries it again; the caller hears only
    // of the first try.
    const auto onWritten = [this, copy, written = account, caller = Ref<const Referable>{owner}, failure,
                            onDone = std::move(onDone), reported = std::make_shared<bool>()](std::error_code error) {
        if (!error) {
            // With copies 1 and 2 on their way, the success of 1 moves only `stored`, as `account`
            // already holds 2. Should 2 then fail, the account goes back to 1.
            stored = written;
            if (copy == copiesHandedOver) account = written;
        } else {
            Warn(error);
            // A newer copy holds this change too, and will tell whether it was stored.
            if (copy == copiesHandedOver) account = stored;
        }
        // The flag is shared, so copies of this callback agree on whether the caller was told.
        if (caller && !std::exchange(*reported, true))
            Report(*caller, error ? failure : GameServicesError::Success, onDone);
    };
    FileWriter::Write(path, account.ToJson(), *this, onWritten);
}

// Also called after a write that succeeded, hence the check.
void LocalGameServices::Warn(std::error_code error) const {
    if (error) Log::Warning("Cannot write {}: {}", path, error.message());
}

// An achievement that the account already has counts as a success, or a new save could never claim its reward.
void LocalGameServices::Report(const Referable& owner, GameServicesError result, SubmitCallback onDone) {
    const bool success =
        result == GameServicesError::Success || result == GameServicesError::AchievementAlreadySubmitted;
    Answer(owner, [=] { Call(onDone, success, result); });
}

// Both screens share one reference, so neither opens while the other is up. What is unlocked later
// does not appear on an open screen.
void LocalGameServices::ShowAchievements() {
    if (!screen) screen = ProviderScreen::Open<AchievementsScreen>(UiLayer::Dialogs, account, descriptions);
}

void LocalGameServices::ShowLeaderboards() {
    if (!screen) screen = ProviderScreen::Open<LeaderboardScreen>(UiLayer::Dialogs, account);
}

}  // namespace nm
