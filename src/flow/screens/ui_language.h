#pragma once

#include "flow/screens/ui_splash.h"

namespace nm {

// Asks for the player's language on the first run. Only the fact that one was chosen is kept.
class UILanguage : public UISplash {
public:
    UILanguage();

    void OnSelectLanguage(int lang);
    void OnSaveLanguage();

private:
    std::vector<Cell*> cells;
};

}  // namespace nm
