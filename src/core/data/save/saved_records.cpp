/*
 * Mends rival points as they are read and lets a new streak end the opposite one.
 */
#include "core/data/save/saved_records.h"

namespace nm {

float UserPlayResult::winPoint() {
    if (winPoint_ <= 0) winPoint_ = DefaultWinPoint;
    return winPoint_;
}

float UserPlayResult::losePoint() {
    if (losePoint_ >= 0) losePoint_ = DefaultLosePoint;
    return losePoint_;
}

void UserPlayResult::SetWinStreak(int value, Booking right) {
    winStreak_.Set(value, right);
    // Setting 0 leaves the other streak alone, which RepairProgress relies on.
    if (value > 0) loseStreak_.Set(0, right);
}

void UserPlayResult::SetLoseStreak(int value, Booking right) {
    loseStreak_.Set(value, right);
    if (value > 0) winStreak_.Set(0, right);
}

}  // namespace nm
