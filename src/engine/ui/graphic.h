#pragma once

#include "engine/base/color.h"
#include "engine/ui/ui_component.h"

namespace nm {

class Painter;

// What an element draws, under its children. An element has at most one.
class Graphic : public UiComponent {
public:
    // Adds its light to what is under it.
    bool additive = false;
    // Only sets off what is near it, as rays do: a notice may lie over it.
    bool decorative = false;

    // Multiplies everything that it draws.
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // For the engine. It draws in the element's own space.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
    // Draws what it may come to show as well, so that its pictures and glyphs are ready before it shows them.
    virtual void Rehearse(Painter& painter, const Rect& rect) const { Draw(painter, rect); }
    // For RectTransform::fitsContent. The width is known when the height is asked for.
    virtual float ContentLength(UiAxis /*axis*/, float /*width*/) const { return 0; }

protected:
    Graphic() { rectTransform().graphic = this; }

    // Starts a subclass's CopyTo.
    template <class T>
    T& AddTwin(GameObject& copy) const {
        T& twin = copy.AddComponent<T>();
        twin.additive = additive;
        twin.decorative = decorative;
        twin.SetColor(color_);
        twin.SetEnabled(enabled());
        return twin;
    }

private:
    Color color_;
};

}  // namespace nm
