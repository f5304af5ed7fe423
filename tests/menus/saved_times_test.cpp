#include <gmock/gmock.h>

#include "core/data/player_model.h"
#include "core/data/rules/daily_login.h"
#include "core/data/rules/quest_draw.h"
#include "core/data/rules/saved_times.h"
#include "menus/rules/timed_rewards.h"
#include "support/set_up.h"

namespace nm {

void PrintTo(const TimeSpan& span, std::ostream* out) {
    *out << span.totalHours() << " h";
}

namespace {

const DateTime Today = DateTime::FromDate(2027, 1, 7) + TimeSpan::FromHours(10);
const TimeSpan Day = TimeSpan::FromDays(1);

// A player whose saved times all lie long before the clock readings here, whatever the machine's clock says.
PlayerModel LongStandingPlayer() {
    PlayerModel player;
    player.lastLogin = player.lastClaimFree = player.lastClaimNitroFree = player.lastResetDailyQuest =
        player.lastClaimIdleIncome = Today - TimeSpan::FromDays(100);
    return player;
}

TimeSpan Until(DateTime end, DateTime now) {
    return std::max(end - now, TimeSpan{});
}

// A timed reward or lock: what starts its wait at a clock reading, what is left of the wait at another, and its length.
struct Timer {
    const char* name;
    void (*start)(PlayerModel&, DateTime);
    TimeSpan (*left)(const PlayerModel&, DateTime);
    TimeSpan length;
};

const Timer Timers[] = {
    {"free nitro",
     [](PlayerModel& player, DateTime now) {
         player.lastClaimNitroFree = now - FreeNitro::Interval;
         FreeNitro::Claim(player, now);
     },
     FreeNitro::TimeLeft, FreeNitro::Interval},
    {"idle income",
     [](PlayerModel& player, DateTime now) {
         player.totalCarCollected = 2;
         player.currentLevel.Set(2, SetUpRight());
         player.lastClaimIdleIncome = now - TimeSpan::FromHours(1);
         IdleIncome::Claim(player, now);
     },
     [](const PlayerModel& player, DateTime now) { return IdleIncome::Longest - IdleIncome::TimeAccrued(player, now); },
     IdleIncome::Longest},
    {"login calendar", TakeLoginDay,
     [](const PlayerModel& player, DateTime now) { return Until(NextLoginDay(player), now); }, Day},
    {"daily quests",
     [](PlayerModel& player, DateTime now) {
         player.lastResetDailyQuest = now - TimeSpan::FromDays(2);
         CatchUpQuestReset(player, now);
     },
     TimeToNewQuests, Day},
    {"Event lock", [](PlayerModel& player, DateTime now) { player.lastLoseEvent.Set(now + EventLock, SetUpRight()); },
     [](const PlayerModel& player, DateTime now) { return Until(player.lastLoseEvent.value(), now); }, EventLock},
};

// Each wait starts at one clock reading and is looked at from another, after the saved times were kept to it. Then
// what was paid is not paid again at once, and the wait is over after its own length.
TEST(SavedTimes, NoClockMakesAWaitLongerThanItsOwnLength) {
    struct Clock {
        const char* name;
        DateTime started, now;
        bool moves;
    };
    for (const auto& [clock, started, now, moves] :
         {Clock{"right", Today, Today + TimeSpan::FromMinutes(1), false},
          {"a month ahead once, then right again", Today + TimeSpan::FromDays(30), Today, true},
          {"set back two days", Today, Today - TimeSpan::FromDays(2), true}}) {
        for (const Timer& timer : Timers) {
            PlayerModel player = LongStandingPlayer();
            timer.start(player, started);
            EXPECT_EQ(SettleSavedTimes(player, now, now, SetUpRight()), moves) << timer.name << ", " << clock;
            EXPECT_GT(timer.left(player, now), TimeSpan{}) << timer.name << ", " << clock;
            EXPECT_EQ(timer.left(player, now + timer.length), TimeSpan{}) << timer.name << ", " << clock;
        }
    }
}

// Once the calendar is used up, each new day's visit books the day and brings the free spin and the free gifts back.
TEST(SavedTimes, FreeGiftsBroughtBackAMonthAheadComeBackOnTheNextRightDay) {
    PlayerModel player = LongStandingPlayer();
    const auto visitOnANewDay = [&player](DateTime now) {
        player.lastLogin = now;
        player.freeSpin = 0;
        RenewFreeGifts(player);
    };
    visitOnANewDay(Today + TimeSpan::FromDays(30));
    SettleSavedTimes(player, Today, Today, SetUpRight());
    visitOnANewDay(Today + Day);
    EXPECT_EQ(player.freeSpin, 1);
}

}  // namespace
}  // namespace nm
