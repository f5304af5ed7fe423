/*
 * Login days are told apart by calendar date alone, with lastLogin as the state that both the
 * claim and the renewal read.
 */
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

void RenewFreeGifts(PlayerModel& player) {
    // The stamp set below is the due day itself, so until another claim moves lastLogin, further
    // calls stop here.
    if (player.lastClaimFree >= NextLoginDay(player)) return;
    player.freeSpin = 1;
    player.indexFreeGiftCanClaim = 1;
    player.lastClaimFree = NextLoginDay(player);
}

}  // namespace nm
