/*
 * Pulls saved times that lie ahead of the clock back to it, since a claim stamped in the future
 * would stretch the wait for the next.
 */
#include "core/data/rules/saved_times.h"

#include "core/data/player_model.h"
#include "core/data/rules/quest_draw.h"

namespace nm {
namespace {

bool NoLaterThan(DateTime& time, DateTime latest) {
    if (time <= latest) return false;
    // Only the ticks are taken over; the time keeps its own kind.
    time = {latest.ticks, time.kind};
    return true;
}

}  // namespace

bool SettleSavedTimes(PlayerModel& player, DateTime utcNow, DateTime localNow, Booking right) {
    bool moved = false;
    for (DateTime* claimed :
         {&player.lastLogin, &player.lastClaimFree, &player.lastClaimNitroFree, &player.lastClaimIdleIncome})
        moved |= NoLaterThan(*claimed, utcNow);
    // BookQuestReset may rightly stamp a day that begins one lead from now, so that much is
    // allowed.
    moved |= NoLaterThan(player.lastResetDailyQuest, utcNow + QuestResetLead);
    moved |= NoLaterThan(player.lastLoseEvent.Edit(right), localNow + EventLock);
    return moved;
}

}  // namespace nm
