#include "garage/widgets/shelf.h"

#include "core/ui/helpers.h"
#include "core/ui/kit/elements.h"
#include "core/ui/ui_anim_popup.h"

namespace nm {
namespace {

using namespace GarageLayout;

// Room for the shadows and selection rings of the cells.
constexpr float ListPadding = (ShelfHeight - CellHeight) / 2;
// Leaning buttons stick out of their rectangles.
constexpr float LeanRoom = 10;

}  // namespace

Shelf::Shelf() : scrollRect(*AddScrollRow(*this, "scrollRect")), contentAnim(gameObject().AddComponent<UIAnimPopup>()) {
    // The cells line up with the margin, but scroll right up to the screen's edges.
    constexpr float Margin = Theme::Margin;
    Widget{*this}.StretchX(-Margin, -Margin).Bottom(-ListPadding).Height(ShelfHeight).Hidden();
    Widget{scrollRect.content()}.Padding(Margin, ListPadding, Margin, ListPadding);
    contentAnim.playonEnable = true;
    contentAnim.offsetIn = {120, 0};
    contentAnim.easeAnim = Ease::OutCubic;
}

void Shelf::Open() {
    contentAnim.PreAnimIn();  // finishes a close that is still under way
    SetActive(true);
}

void Shelf::Close(Action onClosed) {
    contentAnim.AnimOut([this, onClosed] {
        SetActive(false);
        Call(onClosed);
    });
}

void Shelf::BringIntoView(const UiComponent& cell) {
    Helpers::BringChildIntoView(cell.rectTransform(), scrollRect);
}

Widget<RectTransform> AddGarageArea(Parent content) {
    constexpr PanelStyle Shade{.top = Theme::Ink.WithAlpha(0), .bottom = Theme::Ink.WithAlpha(0.95f)};
    // It reaches below the screen, so that it still covers the edge while the content slides.
    AddPanel(content, "shade", Shade).Bottom(-Theme::Margin).Height(440);
    return AddContentArea(content);
}

Widget<RectTransform> AddTabRow(Parent area) {
    const auto row = AddRow(area, "tabs", 12, Justify::Start);
    return row.StretchX(LeanRoom, MainButton.x + 2 * Theme::Gap).Bottom(ShelfHeight).Height(TabsHeight);
}

Widget<RectTransform> AddMainButtonSlot(Parent area, std::string name) {
    const auto slot = AddGroup(area, std::move(name));
    return slot.At(Anchor::BottomRight, LeanRoom, ShelfHeight).Sized(MainButton.x, MainButton.y);
}

}  // namespace nm
