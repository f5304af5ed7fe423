#pragma once

#include "menus/setup/setup_panel.h"

namespace nm {

// For a mode with no panel of its own: one-way or two-way traffic, and then a race on a drawn road.
class PopupSelectWay : public SetupPanel {
public:
    explicit PopupSelectWay(UISelectLevel& uiSelectLevel);

    void OnSelectWay(bool isOneWay);

private:
    void PrepareShow() override;

    Cell* btnTwoWay;
};

}  // namespace nm
