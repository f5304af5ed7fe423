#pragma once

#include "playtest/playtest.h"

namespace nm {

// What a test needs to set up a record's balances and progress, as a script's `set` does.
inline Booking SetUpRight() {
    return Playtest::SetUpRight();
}

}  // namespace nm
