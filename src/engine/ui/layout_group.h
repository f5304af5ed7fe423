#pragma once

#include "engine/ui/ui_component.h"

namespace nm {

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Where a group's children gather when they do not fill it. The start is the left or the top.
enum class Justify { Start, Center, End };

struct LayoutSettings {
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Row;
    float gap = 0;
    Insets padding = {};
    Justify justify = Justify::Center;
    // A grid fills row by row. Cells of width or height 0 share the room.
    int columns = 1;
    Vec2 cellSize{0};
};

// Gives each active child a slot to hang in. In a row or column a slot is as long as its child, or a share of what
// is left if the child stretches that way; across, it spans the group.
class LayoutGroup final : public UiComponent {
public:
    explicit LayoutGroup(LayoutSettings settings = {});

    LayoutSettings settings;

    // For the engine.
    void Arrange(Vec2 size) const;
    float ContentLength(UiAxis axis, float width) const;

private:
    using Members = std::vector<const RectTransform*>;

    void CopyTo(GameObject& copy) const override { copy.AddComponent<LayoutGroup>(settings); }
    Members members() const;
    UiAxis mainAxis() const { return settings.kind == LayoutSettings::Kind::Row ? Horizontal : Vertical; }
    Vec2 paddingSize() const;
    float Lead(float spare) const;
    void ArrangeLine(const Members& members, const Rect& inner) const;
    void ArrangeGrid(const Members& members, const Rect& inner) const;
    glm::ivec2 GridShape(int count) const;
};

}  // namespace nm
