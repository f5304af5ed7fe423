#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct ShopCurrencyItem;

// One card of the shop. It keeps its place in the list while its face shrinks away at the list's far ends.
class UISelectShop : public UiComponent {
public:
    enum class Form { Wide, Narrow };

    UISelectShop(ShopCurrencyItemEvent shopPack, Form form);

    const ShopCurrencyItemEvent shopPack;
    const ShopCurrencyItem* data = nullptr;
    Button* btnSelect;

    void SetData(const ShopCurrencyItem& item);
    void SetInZone(bool inZone);

private:
    GameObject* face;
    Text* txtValue;
    bool inZone_ = true;
};

}  // namespace nm
