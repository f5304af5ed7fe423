#pragma once

#include "playtest/playtest.h"

namespace nm {

// Spends as a sensible player would: on a faster car when one can be bought, then on its power, and with gold to spare
// on its steering. It works by taps, from the home screen and back to it.
void GoShopping(Playtest& playtest);

}  // namespace nm
