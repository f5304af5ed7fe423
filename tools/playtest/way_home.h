#pragma once

#include "playtest/playtest.h"

// Finds the way back to the home screen by taps, as a player who wants nothing from what is in the way.
namespace nm {

// Taps the plainest way out of whatever is on top. False if there is none to tap now.
bool DismissOne(Playtest& playtest);

// The home screen is up with nothing over it.
bool IsHomeAlone();

// Dismisses, waits and drives until the home screen has been alone for a while. Fails if it never is.
void Settle(Playtest& playtest);
// The same, for a caller that drives the races on the way.
void Settle(Playtest& playtest, const std::function<void()>& drive);

}  // namespace nm
