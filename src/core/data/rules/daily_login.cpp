#include "core/data/rules/daily_login.h"

#include "core/data/player_model.h"

namespace nm {

DateTime NextLoginDay(const PlayerModel& player) {
    return (player.lastLogin + TimeSpan::FromDays(1)).date();
}

void TakeLoginDay(PlayerModel& player, DateTime now) {
    ++player.dayLogin;
    player.lastLogin = now;
    player.canClaimDailyReward = false;
}

}  // namespace nm
