#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"

// What a player could read and press now, for tests and playtests.
namespace nm::UiInspection {

struct VisibleText {
    const RectTransform* element;
    std::string text;  // without tags, and with spaces for newlines
};

// Bottom first. Left out: what is faded away, clipped, off screen or behind an opaque panel.
std::vector<VisibleText> VisibleTexts();

// One line for each visible text that overflows its box, and each control that is off screen or on top of another.
std::vector<std::string> LayoutFaults();

// The middle of an element, in pixels from the bottom left of the screen.
Vec2 ScreenPointOf(const RectTransform& element);
// Why a tap on its middle would not work ("hidden", "covered by UIShop.backdrop"...); empty if it would.
std::string WhyUntappable(const RectTransform& element);

// "UIHome.menu.btnRace".
std::string PathOf(const GameObject& object);

}  // namespace nm::UiInspection
