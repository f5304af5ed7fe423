#pragma once

#include "sdk/local/screens/provider_screen.h"

namespace nm {

// Asks whether the game may show ads. Enter accepts and Esc declines. The answer is handed on twice: at the press, to
// be kept even if the game quits while the form fades out, and once the form is gone, for the game to go on.
class ConsentForm final : public ProviderScreen {
public:
    using Answer = std::function<void(bool accepted)>;
    ConsentForm(Answer onPressed, Answer onClosed);
};

}  // namespace nm
