#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"

namespace nm {

// The foot of a card that sells levels: the next level's price in gold, or a badge once there is none.
class PricePlate : public UiComponent {
public:
    PricePlate();

    void ShowPrice(std::string_view gold);
    void ShowMax();

private:
    GameObject* Price;
    Amount* priceText;
    GameObject* MAX;
};

}  // namespace nm
