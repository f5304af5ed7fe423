#pragma once

#include "playtest/playtest.h"

// The families of commands, each in a file of its own.
namespace nm {

// wait, print, expect, shot, clock, background, foreground, offline, online
void AddBasicCommands(Playtest& playtest);

// key, tilt, type, drag
void AddInputCommands(Playtest& playtest);

// listen
void AddSoundCommands(Playtest& playtest);

// set, save; and the plain fields of the player record for print and expect
void AddPlayerCommands(Playtest& playtest);

// await, tap, tap-text, expect-text, expect-layout; the values screens and texts
void AddScreenCommands(Playtest& playtest);

// settle, race, career
void AddFlowCommands(Playtest& playtest);

// drive, bench; the race. and time. values
void AddRaceCommands(Playtest& playtest);
// frames: the start of a game in a window, measured
void AddWindowCommands(Playtest& playtest);

// monkey
void AddMonkeyCommands(Playtest& playtest);

// Presses a finger down at one screen position and lifts it at another.
void Drag(Playtest& playtest, Vec2 from, Vec2 to, float seconds);

void AddAllCommands(Playtest& playtest);

}  // namespace nm
