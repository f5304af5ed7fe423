#pragma once

#include <string>

#include "core/ui/kit/theme.h"
#include "engine/ui/layout_group.h"

namespace nm {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// What Widget's calls do to a rectangle, one axis at a time.
namespace Placing {

// `side` is 0 for the left or the bottom, 0.5 or 1. From an edge, the distance counts inward.
void Pin(RectTransform& rect, UiAxis axis, float side, float distance);
void Stretch(RectTransform& rect, UiAxis axis, float lowInset, float highInset);
void SetLength(RectTransform& rect, UiAxis axis, float length);
void Fit(RectTransform& rect, UiAxis axis);
void Flex(RectTransform& rect, float shares);
LayoutSettings& Layout(RectTransform& rect);
void SetLayout(RectTransform& rect, LayoutSettings::Kind kind, float gap, Justify justify);

}  // namespace Placing

// A handle to a component of a new element, for placing it in one expression. It converts to a pointer to the
// component, or to its object, which is what a view keeps.
//
// An element starts out filling its parent, or with a natural size in its parent's middle. One that is pinned to an
// edge and given no length takes that of its text or its children. In a row or column, all this holds within its slot.
template <class T>
class Widget {
public:
    explicit Widget(T& component) : component(&component), rect(RectTransform::Of(component.gameObject())) {}

    operator T*() const { return component; }
    operator GameObject*() const { return &component->gameObject(); }
    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    RectTransform& rectTransform() const { return *rect; }

    // Pinning. Distances count inward from an edge; from the middle, right and up.
    Widget Left(float distance = 0) const { return Do(Placing::Pin, Horizontal, 0, distance); }
    Widget Right(float distance = 0) const { return Do(Placing::Pin, Horizontal, 1, distance); }
    Widget Top(float distance = 0) const { return Do(Placing::Pin, Vertical, 1, distance); }
    Widget Bottom(float distance = 0) const { return Do(Placing::Pin, Vertical, 0, distance); }
    Widget CenterX(float offset = 0) const { return Do(Placing::Pin, Horizontal, 0.5f, offset); }
    Widget CenterY(float offset = 0) const { return Do(Placing::Pin, Vertical, 0.5f, offset); }
    Widget At(Anchor anchor, float x = 0, float y = 0) const {
        const int index = static_cast<int>(anchor);
        return Do(Placing::Pin, Horizontal, index % 3 * 0.5f, x).Do(Placing::Pin, Vertical, 1 - index / 3 * 0.5f, y);
    }

    // Stretching with the parent.
    Widget StretchX(float left = 0, float right = 0) const { return Do(Placing::Stretch, Horizontal, left, right); }
    Widget StretchY(float top = 0, float bottom = 0) const { return Do(Placing::Stretch, Vertical, bottom, top); }
    Widget Fill(float left, float top, float right, float bottom) const {
        return StretchX(left, right).StretchY(top, bottom);
    }
    Widget Fill(float inset = 0) const { return Fill(inset, inset, inset, inset); }

    // Lengths.
    Widget Width(float width) const { return Do(Placing::SetLength, Horizontal, width); }
    Widget Height(float height) const { return Do(Placing::SetLength, Vertical, height); }
    Widget Sized(float width, float height) const { return Width(width).Height(height); }
    Widget Sized(float side) const { return Sized(side, side); }
    Widget FitWidth() const { return Do(Placing::Fit, Horizontal); }
    Widget FitHeight() const { return Do(Placing::Fit, Vertical); }

    // In a row or column: takes shares of the room that is left; or takes no slot, and hangs in the whole parent.
    Widget Flex(float shares = 1) const { return Do(Placing::Flex, shares); }
    Widget Floating() const { return Set(rect->ignoresLayout, true); }

    // Lining up its own children.
    Widget AsRow(float gap = Theme::Gap, Justify justify = Justify::Center) const {
        return Do(Placing::SetLayout, LayoutSettings::Kind::Row, gap, justify);
    }
    Widget AsColumn(float gap = Theme::Gap, Justify justify = Justify::Center) const {
        return Do(Placing::SetLayout, LayoutSettings::Kind::Column, gap, justify);
    }
    Widget AsGrid(int columns, Vec2 cellSize = Vec2{0}, float gap = Theme::Gap) const {
        Placing::SetLayout(*rect, LayoutSettings::Kind::Grid, gap, Justify::Center);
        return Set(Placing::Layout(*rect).columns, columns).Set(Placing::Layout(*rect).cellSize, cellSize);
    }
    Widget Padding(float left, float top, float right, float bottom) const {
        return Set(Placing::Layout(*rect).padding, Insets{left, top, right, bottom});
    }
    Widget Padding(float all) const { return Padding(all, all, all, all); }

    Widget Clipped() const { return Set(rect->clipsChildren, true); }
    // Presses do not go through it.
    Widget Blocking() const { return Set(rect->blocksPointer, true); }
    Widget Hidden() const {
        component->SetActive(false);
        return *this;
    }
    // Anticlockwise.
    Widget Turned(float degrees) const {
        component->transform().SetLocalEulerAngles({0, 0, degrees});
        return *this;
    }

    // For graphics; texts and buttons; texts.
    Widget Tinted(Color color) const {
        component->SetColor(color);
        return *this;
    }
    Widget FontSize(float size) const {
        component->SetFontSize(size);
        return *this;
    }
    Widget Align(TextAlign align) const { return Set(component->EditStyle().align, align); }

    // Another component on the same object: `.Add<CanvasGroup>()`.
    template <class Other, class... Args>
    Other& Add(Args&&... args) const {
        return component->gameObject().template AddComponent<Other>(std::forward<Args>(args)...);
    }

private:
    template <class... Params, class... Args>
    Widget Do(void (*place)(RectTransform&, Params...), Args... args) const {
        place(*rect, args...);
        return *this;
    }
    template <class Field>
    Widget Set(Field& field, const Field& value) const {
        field = value;
        return *this;
    }

    T* component;
    RectTransform* rect;
};

// Where a new element goes: an object, a component or a widget. A component with a content(), such as a list or a
// popup frame, stands for that.
class Parent {
public:
    Parent(GameObject& object) : object(object) {}
    Parent(GameObject* object) : object(*object) {}
    template <std::derived_from<Component> T>
    Parent(const T& component) : object(ObjectOf(component)) {}
    template <std::derived_from<Component> T>
    Parent(const T* component) : Parent(*component) {}
    template <class T>
    Parent(const Widget<T>& widget) : Parent(*widget) {}

    GameObject& object;

private:
    template <class T>
    static GameObject& ObjectOf(const T& component) {
        if constexpr (requires { component.content().gameObject(); }) {
            return component.content().gameObject();
        } else {
            return component.gameObject();
        }
    }
};

// A new element with a component of any kind: `AddWidget<CarInfor>(area, "carInfor")`. Name it after its field.
template <class T, class... Args>
Widget<T> AddWidget(Parent parent, std::string name, Args&&... args) {
    GameObject& object = parent.object.CreateChild(std::move(name));
    object.AddComponent<RectTransform>();
    return Widget{object.AddComponent<T>(std::forward<Args>(args)...)};
}

}  // namespace nm
