#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"

// What a player could read and press now, for tests and playtests, and for a notice that must leave it all in view.
namespace nm::UiInspection {

struct VisibleText {
    const RectTransform* element;
    std::string text;  // without tags, and with spaces for newlines
};

// Bottom first. Left out: what is faded away, clipped, off screen or behind an opaque panel.
std::vector<VisibleText> VisibleTexts();

// A text that can be read or a control that a press would reach, and the part of the canvas that it takes.
struct InPlay {
    const RectTransform* element;
    Rect area;
};

// What notices must not cover: every readable text, control and picture that no popup's backdrop has put out of play,
// leaving out the notices themselves.
std::vector<InPlay> InPlayOn(const Canvas& canvas);
// Every readable text, also those that a backdrop has put out of play, such as the race's readouts under a lesson's
// shade; leaving out the notices.
std::vector<InPlay> ReadableTextsOn(const Canvas& canvas);

// One line for each visible text that overflows its box, each control that is off screen or on top of another, and
// each notice that covers a text, a control or a picture.
std::vector<std::string> LayoutFaults();

// The middle of an element, in pixels from the bottom left of the screen.
Vec2 ScreenPointOf(const RectTransform& element);
// Why a tap on its middle would not work ("hidden", "covered by UIShop.backdrop"...); empty if it would.
std::string WhyUntappable(const RectTransform& element);

// "UIHome.menu.btnRace".
std::string PathOf(const GameObject& object);

}  // namespace nm::UiInspection
