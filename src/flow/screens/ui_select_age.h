#pragma once

#include "flow/screens/ui_splash.h"

namespace nm {

// Asks for the player's age on the second run. Only the fact that one was chosen is kept.
class UISelectAge : public UISplash {
public:
    UISelectAge();

    void SetAge(int offset);
    void OnChooseAge();

private:
    Text* txtAge;
    Button* btnPre;
    Button* btnNext;
    int currentAge;
};

}  // namespace nm
