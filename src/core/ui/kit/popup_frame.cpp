/*
 * Builds the titled popup and, on top of it, the message that the player lacks something.
 * PopupFrame creates its backdrop, panel, title, body and close button, then the animation that
 * opens and closes them. NotEnoughPanel puts its content into such a frame: Show fills it in and
 * activates it, and Close plays the closing animation before deactivating it.
 */
#include "core/ui/kit/popup_frame.h"

namespace nm {
namespace {

constexpr float HeaderHeight = 116;
constexpr float FrameRadius = 26;

constexpr PanelStyle FrameLook() {
    PanelStyle look = Looks::Rounded(Looks::Surface, FrameRadius);
    look.top = Color::Hex(0x313879);
    look.shadowDrop = 14;
    look.shadowBlur = 28;
    return look;
}

// A cyan line that fades toward both ends.
void AddHeaderLine(Parent parent) {
    constexpr Color Faded = Theme::Cyan.WithAlpha(0);
    // The line's lower edge falls on the header's: 113 + 3 = 116. The gap of 0 lets the two halves
    // meet at full colour in the middle.
    const auto line = AddRow(parent, "headerLine", 0).Top(HeaderHeight - 3).Height(3);
    AddPanel(line, "left", {.top = Faded, .bottom = Theme::Cyan, .shadesAcross = true});
    AddPanel(line, "right", {.top = Theme::Cyan, .bottom = Faded, .shadesAcross = true});
}

}  // namespace

PopupFrame::PopupFrame(std::string titleText, Vec2 size) {
    // Created before the panel, so that it lies beneath it.
    backdrop = AddBackdrop(gameObject());
    // The panel sits 24 above the middle to make room for the banner. At 860 high its lower edge
    // is 540 - 24 + 430 = 946 from the top, and the banner starts at 984.
    const auto box =
        AddPanel(gameObject(), "panel", FrameLook()).Sized(size.x, size.y).CenterY(Theme::BannerHeight / 4);
    panel = box;
    // The close button takes up 16 + 84 = 100 on the right. Keeping 128 clear on both sides avoids
    // it and leaves the title centred.
    title = AddText(box, "title", std::move(titleText), Type::Title).StretchX(128, 128).Top().Height(HeaderHeight);
    AddHeaderLine(box);
    body = AddGroup(box, "body").Fill(Theme::Margin, HeaderHeight + 28, Theme::Margin, Theme::Margin);
    btnClose = AddIconButton(box, "btnClose", Sprite::Icon("close")).At(Anchor::TopRight, 16, 15).Sized(84);
    btnClose->SetKey(Key::Escape);

    anim = &gameObject().AddComponent<UIAnimPopup>(&box->gameObject());
    anim->bgImage = backdrop;
    anim->offsetIn = {0, -70};
    anim->easeAnim = Ease::OutCubic;
    anim->timeAnim = 0.2f;
    anim->playonEnable = true;
    // An enable that came with adding the component ran before the settings above were made, so on
    // an active object the first opening is started by hand. On an inactive one it is left to
    // playonEnable.
    if (anim->isActiveAndEnabled()) anim->AnimIn();
}

NotEnoughPanel::NotEnoughPanel() {
    frame = AddPopupFrame(*this, "", {920, 640});
    const auto column = AddColumn(frame, "column");
    picture = AddImage(column, "picture");
    txtBuyFail = AddCaption(column, "txtBuyFail", "", Type::Body).FontSize(36).Height(110);
    const auto buttons = AddRow(column, "buttons", 24).Height(Theme::ButtonHeight);
    btnCancelBuyFail = AddButton(buttons, "btnCancelBuyFail", ButtonKind::Normal, "CANCEL").Width(300);
    btnGotoShop = AddButton(buttons, "btnGotoShop", ButtonKind::Primary, "GO TO SHOP", Sprite::Icon("cart")).Width(400);

    btnGotoShop->SetKey(Key::Enter);
    // The frame's close button also answers to Escape, so that key cancels as well. The signal
    // goes out from Close's callback, once the panel is gone.
    for (Button* button : {btnCancelBuyFail, frame->btnClose}) {
        button->onClick.Connect(*this, [this] { Close([this] { onCancelled.Emit(); }); });
    }
}

// Activating comes last, since it sets off the opening animation, which should show the new texts.
// Both outcomes of offersShop are written out because the panel is reused and would otherwise keep
// those of the previous call.
void NotEnoughPanel::Show(std::string_view title, std::string_view message, Sprite currency, bool offersShop) {
    frame->title->SetText(title);
    txtBuyFail->SetText(message);
    picture->SetSprite(std::move(currency));
    btnGotoShop->SetActive(offersShop);
    btnCancelBuyFail->SetText(offersShop ? "CANCEL" : "OK");
    SetActive(true);
}

void NotEnoughPanel::Close(Action onClosed) {
    // The action is captured by copy, as it has to last until the animation ends. Deactivating
    // comes before the call, so a handler that shows the panel again isn't undone.
    frame->anim->AnimOut([this, onClosed] {
        SetActive(false);
        Call(onClosed);
    });
}

Widget<PopupFrame> AddPopupFrame(Parent parent, std::string title, Vec2 size, std::string name) {
    return AddWidget<PopupFrame>(parent, std::move(name), std::move(title), size);
}

Widget<NotEnoughPanel> AddNotEnoughPanel(Parent parent, std::string name) {
    return AddWidget<NotEnoughPanel>(parent, std::move(name)).Hidden();
}

}  // namespace nm
