#pragma once

#include "playtest/playtest.h"

// Reads and works the interface as a player does, for the commands that are built on it.
namespace nm {

class RectTransform;

constexpr float TapPatience = 10;
constexpr float AwaitPatience = 60;

// The class names of the screens that are up, in the order of their registration.
std::vector<std::string> ShownScreens();
// Up, and not moving.
bool IsAtRest(const std::string& screen);
bool IsTextVisible(const std::string& text);

// An active element, or null. Each name of the path is looked for at any depth under the one before, and a number
// picks among those of one name, from 1: "UIGarage.cell3.btnBuy".
RectTransform* FindElement(const std::string& path);
// The topmost control that shows exactly that text and could be tapped; or else any that shows it; or null.
RectTransform* FindControlWithText(const std::string& text);
// Whether a tap would work now.
bool CanTap(const std::string& path);

// A finger down and up at a point of the screen, in two frames.
void TapAt(Playtest& playtest, Vec2 screenPoint);
// These wait for the element to come to rest within reach, dragging its list if need be, and fail if it does not.
void Tap(Playtest& playtest, const std::string& path, float patience = TapPatience);
void TapText(Playtest& playtest, const std::string& text, float patience = TapPatience);
void Await(Playtest& playtest, const std::string& screen, float patience = AwaitPatience);

}  // namespace nm
