/*
 * Describes the account service: its achievements and leaderboards, the results a submission can
 * have, and an abstract interface to log in, load, submit and show. Logging in, loading and
 * submitting take an owner and answer through a callback, while the two Show methods report
 * nothing back. The EnumNames tables give the enum values their texts, which the local account
 * file uses for achievements.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/enum_names.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"

namespace nm {

// The achievement with the number n in the game's catalogue is the value n - 1.
enum class AchievementNames {
    RookieRacer,
    InternRacer,
    CarLover1,
    CarLover2,
    CarLover3,
    CarLover4,
    NewbieInRacing,
    ProfessionalInRacing,
    MasterInBusiness,
    ExpertInBusiness,
};
enum class LeaderboardNames { UserPoint };
// Success is the value 1, so a zero-initialised error reads as NotLoggedIn and not as success.
enum class GameServicesError {
    NotLoggedIn,
    Success,
    AchievementSubmitFailed,
    AchievementAlreadySubmitted,
    ScoreSubmitFailed,
};

// One name for each value, in the order of the enum. The saved account is keyed by these texts:
// after a renaming, EnumNamed no longer finds the old text and that entry is dropped on loading.
template <>
inline constexpr auto EnumNames<AchievementNames> = Names("RookieRacer", "InternRacer", "CarLover1", "CarLover2",
                                                          "CarLover3", "CarLover4", "NewbieInRacing",
                                                          "ProfessionalInRacing", "MasterInBusiness",
                                                          "ExpertInBusiness");
template <>
inline constexpr auto EnumNames<LeaderboardNames> = Names("UserPoint");
template <>
inline constexpr auto EnumNames<GameServicesError> = Names("NotLoggedIn", "Success", "AchievementSubmitFailed",
                                                           "AchievementAlreadySubmitted", "ScoreSubmitFailed");

// A record made with {} already names RookieRacer, the value 0, so id has to be set explicitly.
struct AchievementRecord {
    AchievementNames id = {};
    std::optional<DateTime> unlockedAt;
};

struct AchievementDescription {
    AchievementNames id = {};
    std::string title;
    std::string description;
};

// The player's account, with its achievements and leaderboards. A callback may be absent.
class GameServicesSdk {
public:
    using LoginCallback = std::function<void(bool success)>;
    using SubmitCallback = std::function<void(bool success, GameServicesError)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementRecord>&)>;
    using DescriptionsCallback = std::function<void(const std::vector<AchievementDescription>&)>;

    virtual ~GameServicesSdk() = default;

    virtual bool isLoggedIn() const = 0;
    virtual void LogIn(const Referable& owner, LoginCallback onDone) = 0;
    virtual void LoadAchievements(const Referable& owner, AchievementsCallback onDone) = 0;
    virtual void LoadAchievementDescriptions(const Referable& owner, DescriptionsCallback onDone) = 0;
    virtual void SubmitAchievement(const Referable& owner, AchievementNames achievement, SubmitCallback onDone) = 0;
    virtual void SubmitScore(const Referable& owner, int64_t score, LeaderboardNames board, SubmitCallback onDone) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace nm
