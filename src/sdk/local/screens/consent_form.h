#pragma once

#include "sdk/local/screens/provider_screen.h"

namespace nm {

// Asks whether the game may show ads. Enter accepts and Esc declines.
class ConsentForm final : public ProviderScreen {
public:
    explicit ConsentForm(std::function<void(bool accepted)> onAnswer);
};

}  // namespace nm
