#pragma once

#include "engine/base/date_time.h"

// The login calendar: one day's gift a UTC day.
namespace nm {

struct PlayerModel;

// The UTC day from which the next calendar claim is due.
DateTime NextLoginDay(const PlayerModel& player);
// Takes today's gift: the calendar moves on a day and waits for tomorrow. The gift itself is the caller's to pay.
void TakeLoginDay(PlayerModel& player, DateTime now);
// Brings the free spin and the free gifts back, once for each day on which the calendar comes due.
void RenewFreeGifts(PlayerModel& player);

}  // namespace nm
