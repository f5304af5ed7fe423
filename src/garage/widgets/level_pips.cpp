/*
 * Draws a level as a row of panels that grows to the largest maximum asked for and is then reused.
 */
#include "garage/widgets/level_pips.h"

#include "core/ui/kit/elements.h"

namespace nm {
namespace {

constexpr PanelStyle Lit{.top = Looks::Cyan.top, .bottom = Looks::Cyan.bottom, .radius = 3, .slant = Theme::Lean};
constexpr PanelStyle Unlit{.top = Color::Hex(0x050710, 0.75f), .radius = 3, .slant = Theme::Lean};

}  // namespace

LevelPips::LevelPips() {
    Widget{*this}.AsRow(6).Height(18);
}

void LevelPips::Set(int level, int maxLevel) {
    while (std::ssize(pips) < maxLevel) pips.push_back(AddPanel(*this, "pip"));
    // After a row of five, Set(2, 3) lights two pips, leaves the third unlit and switches the last
    // two off.
    for (int i = 0; i < std::ssize(pips); ++i) {
        pips[i]->SetActive(i < maxLevel);
        pips[i]->style = i < level ? Lit : Unlit;
    }
}

}  // namespace nm
