#pragma once

#include "engine/base/action.h"

// The way from a result to the next race. Each step either ends in a popup or goes on to the one below it.
namespace nm::AfterResult {

// `onLevelUp` runs just before the level-up popup opens.
void CheckLevelUp(const Action& onLevelUp);
void CheckNewCar();
void CheckNewMode();
// Goes to the garage instead when offline, or short of a Dual's bet.
void StartNextRace();

}  // namespace nm::AfterResult
