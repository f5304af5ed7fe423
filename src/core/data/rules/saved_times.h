#pragma once

#include "engine/base/date_time.h"

// The saved times of the timed rewards and of the Event lock, kept to the clock.
namespace nm {

struct PlayerModel;
class Booking;

// How long Event races stay locked after one is lost or left.
constexpr TimeSpan EventLock = TimeSpan::FromMinutes(3);

// A clock that was wrong once must never make a wait longer than its own length. So a "last time" later than now
// counts as now, and the Event lock ends no later than now and its own length; the daily quests' reset, which is
// booked a moment before its midnight, may stay that moment ahead. True when a time was moved, for the caller to save.
bool SettleSavedTimes(PlayerModel& player, DateTime utcNow, DateTime localNow, Booking right);

}  // namespace nm
