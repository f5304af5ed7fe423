/*
 * Gives a fixture touches, key presses and the list of visible texts. Input is posted to the
 * engine and frames are stepped after it, so when a helper returns the interface has had a frame
 * to respond.
 */
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace nm {

// Real touches, for a fixture that derives from EngineTest: `class Shop : public WithFingers<DataTest>`.
template <class Fixture = EngineTest>
class WithFingers : public Fixture {
protected:
    template <class Element>
    static Vec2 PointOn(const Element& element) {
        return UiInspection::ScreenPointOf(*RectTransform::Of(element.gameObject()));
    }

    void Finger(Touch::Phase phase, Vec2 screenPoint, int id = 0) {
        Input::PostTouch(id, phase, screenPoint);
        // `this->` is needed because the base class depends on the template parameter.
        this->Step();
    }

    // On whatever is at the element's middle.
    template <class Element>
    void Tap(const Element& element) {
        // The point is taken once, so the touch ends where it began even if the element moves or
        // goes away during the press.
        const Vec2 point = PointOn(element);
        Finger(Touch::Phase::Began, point);
        Finger(Touch::Phase::Ended, point);
    }

    void Press(Key key) {
        Input::PostKey(key, true);
        Input::PostKey(key, false);
        this->Step(2);
    }

    static std::vector<std::string> VisibleTexts() {
        std::vector<std::string> texts;
        for (const UiInspection::VisibleText& visible : UiInspection::VisibleTexts()) texts.push_back(visible.text);
        return texts;
    }
};

}  // namespace nm
