#pragma once

#include <vector>

#include "menus/setup/setup_panel.h"

namespace nm {

class ButtonSelectMode;

// The first page of the set-up: a card for each mode. It announces each mode once, when it has opened.
class PopupSelectMode : public SetupPanel {
public:
    explicit PopupSelectMode(UISelectLevel& uiSelectLevel);

    void OnSelectMode(const ButtonSelectMode& button);

private:
    void PrepareShow() override;
    void ShowCompleted() override;
    void BackToHome();
    void ShowNotice(const std::string& text);
    Sequence Notice();

    std::vector<ButtonSelectMode*> buttons;
    UIAnimPopup* notice;
    Text* txtNotice;
};

}  // namespace nm
