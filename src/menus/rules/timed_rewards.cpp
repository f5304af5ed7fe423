/*
 * Works out free nitro and idle gold from the time of the last claim and a `now` that the caller
 * passes in. Nothing runs in the background: each answer is computed afresh from the player's
 * record.
 */
#include "menus/rules/timed_rewards.h"

#include "core/data/player_model.h"
#include "core/data/saturating.h"

namespace nm {

bool FreeNitro::IsFull(const PlayerModel& player) {
    return player.nitroClaimFree >= MostHeld;
}

TimeSpan FreeNitro::TimeLeft(const PlayerModel& player, DateTime now) {
    return IsFull(player) ? TimeSpan{} : std::max(TimeSpan{}, player.lastClaimNitroFree + Interval - now);
}

// TimeLeft is zero while full as well, so fullness has to be asked separately.
bool FreeNitro::CanClaim(const PlayerModel& player, DateTime now) {
    return !IsFull(player) && TimeLeft(player, now) == TimeSpan{};
}

bool FreeNitro::Claim(PlayerModel& player, DateTime now) {
    if (!CanClaim(player, now)) return false;
    player.lastClaimNitroFree = now;
    ++player.nitroClaimFree;
    return true;
}

int IdleIncome::GoldPerMinute(const PlayerModel& player) {
    constexpr double GoldPerCarAndMission = 0.5;
    // Rounded up: 3 cars at level 4 give 0.5 * 3 * 3 = 4.5, so 5 gold a minute. At level 1 the
    // factor is 0 and nothing accrues.
    return SaturatedInt(std::ceil(GoldPerCarAndMission * player.totalCarCollected * (player.currentLevel - 1)));
}

TimeSpan IdleIncome::TimeAccrued(const PlayerModel& player, DateTime now) {
    return std::clamp(now - player.lastClaimIdleIncome, TimeSpan{}, Longest);
}

int IdleIncome::MinutesAccrued(const PlayerModel& player, DateTime now) {
    return static_cast<int>(TimeAccrued(player, now).totalMinutes());
}

bool IdleIncome::CountMinutes(PlayerModel& player, DateTime now) {
    const int minutes = MinutesAccrued(player, now);
    if (minutes == player.totalMinuteIdleIncome) return false;
    player.totalMinuteIdleIncome = minutes;
    return true;
}

int IdleIncome::GoldAccrued(const PlayerModel& player, DateTime now) {
    return SaturatedInt(static_cast<double>(GoldPerMinute(player)) * MinutesAccrued(player, now));
}

int IdleIncome::Claim(PlayerModel& player, DateTime now) {
    const int gold = GoldAccrued(player, now);
    // With nothing to pay, the start time stays, so time already waited is not lost.
    if (gold <= 0) return 0;
    player.totalMinuteIdleIncome = 0;
    player.lastClaimIdleIncome = now;
    return gold;
}

}  // namespace nm
