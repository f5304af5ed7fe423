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

void UserPlayResult::SetWinStreak(int value) {
    winStreak_ = value;
    if (value > 0) loseStreak_ = 0;
}

void UserPlayResult::SetLoseStreak(int value) {
    loseStreak_ = value;
    if (value > 0) winStreak_ = 0;
}

}  // namespace nm
