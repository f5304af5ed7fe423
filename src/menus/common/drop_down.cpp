/*
 * A header button that rolls a scrollable sheet of choices down and up. Clicking a cell only emits
 * its index through onChosen; the owner answers with SetChoice, which updates the caption, the
 * highlight and the scroll position. Toggle animates between the two states, while CloseAtOnce
 * jumps to the closed one.
 */
#include "menus/common/drop_down.h"

#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float HeaderHeight = 104;
constexpr float CellHeight = 84;
constexpr float CellGap = 8;
// The half cell shows that there are more.
constexpr float MostCellsSeen = 4.5f;
constexpr float RollSeconds = 0.25f;
constexpr float ArrowSeconds = 0.1f;
constexpr Vec3 RolledUp{1, 0, 1};

}  // namespace

DropDown::DropDown(Sprite icon, const std::vector<std::string>& choices) {
    Widget{*this}.Height(HeaderHeight);
    const auto header = AddPanelButton(*this, "btnSelect", Looks::Card).AsRow().Padding(24, 0, 20, 0);
    header->onClick.Connect(*this, &DropDown::Toggle);
    AddImage(header, "icon", std::move(icon)).Sized(64);
    txtCurrentValue = AddText(header, "txtCurrentValue", "", Type::Title);
    AddSpacer(header);
    arrow = AddImage(header, "arrow", Sprite::Icon("chevron-down")).Sized(64).Tinted(Theme::Cyan);

    // Three choices need 3 * 92 + 28 = 304, while ten are cut off at 4.5 * 92 + 28 = 442 and
    // scroll.
    const float height = std::min<float>(MostCellsSeen, choices.size()) * (CellHeight + CellGap) + 28;
    sheet = AddPanel(*this, "sheet", Looks::Edged(Looks::Surface, Theme::Cyan, 2)).Top(HeaderHeight + 8).Height(height);
    // The sheet scales about its top edge, so it unrolls downwards from the header.
    sheet->rectTransform().turnCenter = {0.5f, 1};
    list = AddScrollColumn(sheet, "list", CellGap).Fill(8);
    for (const std::string& choice : choices) {
        const auto cell = AddWidget<LabelButton>(list, "cell", ButtonKind::Normal, choice, Sprite{}, false);
        // The index is taken before the cell is added to the list, so the first cell gets 0.
        cell.Height(CellHeight)->onClick.Connect(*this, [this, at = static_cast<int>(cells.size())] {
            onChosen.Emit(at);
        });
        cells.push_back(cell);
    }
    CloseAtOnce();
}

void DropDown::SetChoice(const std::string& choice) {
    txtCurrentValue->SetText(choice);
    // A text that matches no cell still becomes the caption, but leaves nothing marked. If several
    // cells share the text, all are highlighted and the last is scrolled to.
    marked = nullptr;
    for (LabelButton* cell : cells) {
        if (cell->label.text() == choice) marked = cell;
        cell->SetKind(cell == marked ? ButtonKind::Selected : ButtonKind::Normal);
    }
    AutoScroll();
}

void DropDown::Toggle() {
    isOpen_ = !isOpen_;
    // A click in the middle of a roll stops it, and the new one sets out from the scale reached so
    // far.
    Tweens::KillOwnedBy(*this);
    // Needed for closing as well as opening, as the sheet has to be active while it rolls up. It
    // is switched off at the end if the list is still closed.
    sheet->SetActive(true);
    if (isOpen_) AutoScroll();
    Tweens::Scale(*this, sheet->transform(), isOpen_ ? Vec3{1} : RolledUp, RollSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { sheet->SetActive(isOpen_); });
    Tweens::LocalRotate(*this, arrow->transform(), {0, 0, isOpen_ ? 180 : 0}, ArrowSeconds);
    onToggled.Emit();
}

void DropDown::CloseAtOnce() {
    isOpen_ = false;
    // A roll still under way would otherwise overwrite the closed pose set below.
    Tweens::KillOwnedBy(*this);
    sheet->SetActive(false);
    sheet->transform().SetLocalScale(RolledUp);
    arrow->transform().SetLocalEulerAngles(Vec3{0});
}

void DropDown::AutoScroll() {
    if (!marked) return;
    // A rolled-up list has no height to measure in.
    const Vec3 scale = sheet->transform().localScale();
    sheet->transform().SetLocalScale(1);
    Helpers::BringChildIntoView(marked->rectTransform(), *list, true);
    // Puts back the scale found on entry, so the roll that Toggle starts next begins from there
    // and not from the full height.
    sheet->transform().SetLocalScale(scale);
}

}  // namespace nm
