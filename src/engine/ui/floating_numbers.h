#pragma once

#include "engine/ui/text.h"

namespace nm {

struct FloatingNumberStyle {
    TextStyle text = {};
    Color color = Colors::White;
    Vec2 drift{0, 110};
    float lifetime = 1;  // unscaled seconds
};

// Texts that pop up over an element, drift and fade.
class FloatingNumbers final : public UiComponent {
public:
    // The position counts from the element's middle.
    void Spawn(std::string text, Vec2 position, const FloatingNumberStyle& style);
    // Paints ahead what a popup of that style shows, with any digit, so that the first to pop up paints nothing.
    void Rehearse(std::string text, const FloatingNumberStyle& style);
    void Clear();

private:
    void OnDisable() override { Clear(); }
    Text& AddPopup(std::string text, const FloatingNumberStyle& style);

    std::vector<Ref<GameObject>> popups;
};

}  // namespace nm
