#pragma once

#include "core/ui/kit/buttons.h"
#include "core/ui/ui_anim_popup.h"

namespace nm {

// A titled panel with a close button (also on Esc), over a backdrop that stops presses. It opens by itself whenever
// it is enabled; close it with `anim->AnimOut(...)`. What is added to it goes below the title, within the padding.
class PopupFrame : public UiComponent {
public:
    PopupFrame(std::string titleText, Vec2 size);

    UIAnimPopup* anim;
    Panel* backdrop;
    Panel* panel;
    Text* title;
    LabelButton* btnClose;

    RectTransform& content() const { return *body; }

private:
    RectTransform* body;
};

// Tells the player what they lack, and offers the shop. Hidden until shown; cancelling closes it.
class NotEnoughPanel : public UiComponent {
public:
    NotEnoughPanel();

    PopupFrame* frame;
    Image* picture;
    Text* txtBuyFail;
    LabelButton* btnCancelBuyFail;
    LabelButton* btnGotoShop;
    // After the player has cancelled, and it has closed.
    Signal<> onCancelled;

    // Without `offersShop`, only the way back is offered: for a player whom the shop has nothing to give.
    void Show(std::string_view title, std::string_view message, Sprite currency, bool offersShop = true);
    void Close(Action onClosed = nullptr);
};

// The size is that of the whole panel; up to 1800 x 860 leaves the banner free.
Widget<PopupFrame> AddPopupFrame(Parent parent, std::string title, Vec2 size, std::string name = "frame");
// Add it last, so that it covers the rest of its screen.
Widget<NotEnoughPanel> AddNotEnoughPanel(Parent parent, std::string name = "BuyFail");

}  // namespace nm
