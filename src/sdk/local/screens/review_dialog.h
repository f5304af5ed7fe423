#pragma once

#include "sdk/local/screens/provider_screen.h"

namespace nm {

// Asks for one to five stars. It answers 0 if the player leaves without sending any.
class ReviewDialog final : public ProviderScreen {
public:
    explicit ReviewDialog(std::function<void(int stars)> onClosed);

private:
    void Choose(int count);

    std::vector<Image*> stars;
    Text* txtVerdict;
    Button* btnSubmit;
    int chosen = 0;
};

}  // namespace nm
