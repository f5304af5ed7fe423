/*
 * Gives the pages of the set-up a common way in and out, and builds the parts that several of them
 * use. Open fills a page before switching it on and calls ShowCompleted when the entrance ends.
 * Close plays the way out, switches the page off and only then runs its callback, from which the
 * next page can open.
 */
#include "menus/setup/setup_panel.h"

#include "core/ui/car_looks.h"
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/common/player_summary.h"
#include "menus/setup/ui_select_level.h"

namespace nm {

SetupPanel::SetupPanel(UISelectLevel& uiSelectLevel)
    : uiSelectLevel(uiSelectLevel), contentAnim(gameObject().AddComponent<UIAnimPopup>()) {
    contentAnim.offsetIn = {80, 0};
    contentAnim.easeAnim = Ease::OutCubic;
    contentAnim.timeAnim = 0.18f;
}

void SetupPanel::Open() {
    uiSelectLevel.SetBackGround(true);
    // The page is filled while it is still off, so the contents of the last visit do not show.
    PrepareShow();
    SetActive(true);
    contentAnim.AnimIn([this] { ShowCompleted(); });
}

void SetupPanel::Close(Action onClosed) {
    contentAnim.AnimOut([this, onClosed] {
        // Another screen may have replaced the set-up meanwhile.
        if (!isActiveAndEnabled()) return;
        // The panel goes off before the callback, which may open another page in its place.
        SetActive(false);
        Call(onClosed);
    });
}

void SetupPanel::SetTopBar(const std::string& title) {
    // The bar keeps the outer action for a tap, and the inner one runs after the panel has left,
    // so the modes do not come in over it.
    UIManager::UpdateTopBar(
        true, [this] { Close([this] { uiSelectLevel.ShowSelectMode(); }); }, title);
}

RacerCard::RacerCard() {
    gameObject().AddComponent<Panel>(Looks::Surface);
    const auto card = Widget{rectTransform()}.Width(580).AsColumn(12).Padding(24, 16, 24, 24);
    summary = AddWidget<PlayerSummary>(card, "summary");

    const auto stand = AddGroup(card, "stand").Flex(0.45f);
    AddGlow(stand, "glow", Theme::Cyan.WithAlpha(0.35f)).Fill(-20, -20, 130, -20);
    // The right margin of 160 is the width of the power column, so the car and the number do not
    // overlap.
    car = AddImage(stand, "car").Fill(0, -10, 160, -10);
    const auto power = AddColumn(stand, "power", 0).Right().Width(160);
    AddCaption(power, "caption", "POWER", Type::Small);
    txtCurrentPower = AddText(power, "txtCurrentPower", "", Type::Title).StretchX().Tinted(Theme::Amber);
    statistics = AddColumn(card, "statistics", 10);
}

// The constructor leaves the power empty and sets no car, so this must run before the card is
// seen, and again after a change of car.
void RacerCard::Fill() {
    summary->Fill();
    car->SetSprite(CarPicture(TheData().CurrentCar()));
    txtCurrentPower->SetText(ToText(TheData().CurrentCar().power()));
}

Widget<LabelButton> AddRaceButton(Parent parent, std::string name) {
    const auto button = AddButton(parent, std::move(name), ButtonKind::Primary, "RACE", Sprite::Icon("steering"));
    button->SetKey(Key::Enter);
    return button.FontSize(64).Sized(380, 116);
}

Widget<Panel> AddScrim(Parent parent, float height) {
    // Both ends have the same colour and only the alpha goes from 0 to 0.92, so the shade has no
    // visible upper edge.
    const PanelStyle shade{.top = Theme::Ink.WithAlpha(0), .bottom = Theme::Ink.WithAlpha(0.92f), .radius = 14};
    return AddPanel(parent, "scrim", shade).StretchX(3, 3).Bottom(3).Height(height);
}

}  // namespace nm
