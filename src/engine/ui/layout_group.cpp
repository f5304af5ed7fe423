/*
 * Places children by writing a slot into each one's RectTransform, in coordinates centred on the
 * group with y pointing up. Arrange takes off the padding and hands the inner rectangle to the
 * line or the grid. ContentLength answers the reverse question, how long the group must be for its
 * children. For a line both use OwnLength and Gaps, so a group of just its content length has no
 * room to spare along it.
 */
#include "engine/ui/layout_group.h"

namespace nm {
namespace {

constexpr float Unbounded = 1e6f;

float Gaps(size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

bool IsFlexible(const RectTransform& member, UiAxis axis) {
    return member.stretches(axis) && !member.fitsContent[axis];
}

// What a member asks for by itself; nothing if it takes what it is given.
float OwnLength(const RectTransform& member, UiAxis axis, float width) {
    // A width is asked for with all but endless room, a height at the width that the group offers.
    return IsFlexible(member, axis) ? 0 : member.LengthIn(axis, {axis == Horizontal ? Unbounded : width, 0});
}

}  // namespace

LayoutGroup::LayoutGroup(LayoutSettings settings) : settings(settings) {
    rectTransform().group = this;
}

LayoutGroup::Members LayoutGroup::members() const {
    Members found;
    for (const GameObject* child : gameObject().children()) {
        const RectTransform* element = RectTransform::Of(*child);
        if (!element) continue;
        // Written for the children left out too; otherwise one hidden since the last call would
        // still count as being in a slot.
        element->inSlot = child->activeSelf() && !element->ignoresLayout;
        if (element->inSlot) found.push_back(element);
    }
    return found;
}

Vec2 LayoutGroup::paddingSize() const {
    const Insets& padding = settings.padding;
    return {padding.left + padding.right, padding.top + padding.bottom};
}

float LayoutGroup::Lead(float spare) const {
    // Spare room may be negative. At -20, Center starts 10 early and sticks out equally at both
    // ends, while End sticks out at the start.
    return settings.justify == Justify::Start ? 0 : settings.justify == Justify::Center ? spare / 2 : spare;
}

glm::ivec2 LayoutGroup::GridShape(int count) const {
    const int columns = std::max(1, settings.columns);
    // Rounds up, so that 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    return {columns, (count + columns - 1) / columns};
}

void LayoutGroup::Arrange(Vec2 size) const {
    const Insets& padding = settings.padding;
    const Rect inner{size * -0.5f + Vec2{padding.left, padding.bottom}, size * 0.5f - Vec2{padding.right, padding.top}};
    if (settings.kind == LayoutSettings::Kind::Grid) {
        ArrangeGrid(members(), inner);
    } else {
        ArrangeLine(members(), inner);
    }
}

void LayoutGroup::ArrangeLine(const Members& members, const Rect& inner) const {
    const UiAxis axis = mainAxis();
    std::vector<float> lengths;
    float spare = inner.size()[axis] - Gaps(members.size(), settings.gap);
    float shares = 0;
    float squeezable = 0;
    for (const RectTransform* member : members) {
        lengths.push_back(OwnLength(*member, axis, inner.size().x));
        spare -= lengths.back();
        if (IsFlexible(*member, axis)) shares += member->flex;
        if (axis == Horizontal && member->fitsContent.x) squeezable += lengths.back();
    }

    // In a row that is too short, the texts give way.
    const float squeezed = std::min(squeezable, std::max(0.f, -spare));
    spare += squeezed;
    float along = shares > 0 && spare > 0 ? 0 : Lead(spare);
    for (size_t i = 0; i < members.size(); ++i) {
        float length = lengths[i];
        // With 310 of room, gaps of 10, a child of 80 and two with a flex of 1 and 2, 210 is
        // spare: they get 70 and 140.
        if (IsFlexible(*members[i], axis) && shares > 0) length = std::max(0.f, spare) * members[i]->flex / shares;
        // Texts of 120 and 80 in a row that is 50 too short shrink by 50 / 200 each, to 90 and 60.
        // `squeezed` is above 0 only in a row with such texts, so the division holds.
        if (squeezed > 0 && members[i]->fitsContent.x) length *= 1 - squeezed / squeezable;

        Rect& slot = members[i]->slot = inner;
        // A column runs downwards from the top, against the y axis.
        slot.min[axis] = axis == Horizontal ? inner.min.x + along : inner.max.y - along - length;
        slot.max[axis] = slot.min[axis] + length;
        along += length + settings.gap;
    }
}

void LayoutGroup::ArrangeGrid(const Members& members, const Rect& inner) const {
    if (members.empty()) return;
    const int count = static_cast<int>(members.size());
    const glm::ivec2 shape = GridShape(count);
    const Vec2 gaps = Vec2{shape - 1} * settings.gap;
    Vec2 cell = settings.cellSize;
    for (UiAxis axis : {Horizontal, Vertical}) {
        // Three columns in a width of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. Nothing
        // is then spare on that axis, so justify has no effect there.
        if (cell[axis] <= 0) cell[axis] = (inner.size() - gaps)[axis] / static_cast<float>(shape[axis]);
    }
    const Vec2 spare = inner.size() - gaps - cell * Vec2{shape};
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2{i % shape.x, i / shape.x} * (cell + settings.gap);
        const Vec2 corner{inner.min.x + Lead(spare.x) + offset.x, inner.max.y - Lead(spare.y) - offset.y - cell.y};
        members[i]->slot = {corner, corner + cell};
    }
}

float LayoutGroup::ContentLength(UiAxis axis, float width) const {
    const Members all = members();
    float length = 0;
    if (settings.kind == LayoutSettings::Kind::Grid) {
        // Cells that share the room have no length of their own, so here they add only their gaps.
        const int cells = GridShape(static_cast<int>(all.size()))[axis];
        length = settings.cellSize[axis] * static_cast<float>(cells) + Gaps(cells, settings.gap);
    } else {
        for (const RectTransform* member : all) {
            const float own = OwnLength(*member, axis, width - paddingSize().x);
            length = axis == mainAxis() ? length + own : std::max(length, own);
        }
        if (axis == mainAxis()) length += Gaps(all.size(), settings.gap);
    }
    return length + paddingSize()[axis];
}

}  // namespace nm
