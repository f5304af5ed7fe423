#pragma once

#include "engine/base/date_time.h"

// The rules of what the home screen gives for waiting. Times are UTC.
namespace nm {

struct PlayerModel;

// What the home screen's rewarded ad gives.
constexpr int FreeGoldByAd = 2000;

namespace FreeNitro {

constexpr int MostHeld = 2;
constexpr TimeSpan Interval = TimeSpan::FromHours(2);

// The player holds as many gifted nitro as one may, and the wait stands still.
bool IsFull(const PlayerModel& player);
// Zero once the wait is over, and while full.
TimeSpan TimeLeft(const PlayerModel& player, DateTime now);
bool CanClaim(const PlayerModel& player, DateTime now);
// Books a claim and starts the next wait; false when none is due. The nitro itself is the caller's to add.
bool Claim(PlayerModel& player, DateTime now);

}  // namespace FreeNitro

namespace IdleIncome {

constexpr TimeSpan Longest = TimeSpan::FromHours(12);

int GoldPerMinute(const PlayerModel& player);
// Since the last claim: none if the clock has been set back, and at most Longest.
TimeSpan TimeAccrued(const PlayerModel& player, DateTime now);
int MinutesAccrued(const PlayerModel& player, DateTime now);
// Keeps the record's count of whole minutes up to date; true when it has changed.
bool CountMinutes(PlayerModel& player, DateTime now);
int GoldAccrued(const PlayerModel& player, DateTime now);
// Empties the account and starts it again from now. Answers the gold that it held, for the caller to pay.
int Claim(PlayerModel& player, DateTime now);

}  // namespace IdleIncome
}  // namespace nm
