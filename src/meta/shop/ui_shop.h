#pragma once

#include <vector>

#include "core/data/game_enums.h"
#include "meta/common/meta_screen.h"

namespace nm {

class UISelectShop;
struct ShopCurrencyItem;

// A carousel of cards that pay gold, diamonds or nitro for an ad. The lit tab follows the group in the middle.
class UIShop : public MetaScreen {
public:
    UIShop();

    // With `forLose` the shop lies over the fail screen, and going back runs the action instead of leading home.
    void PrepareShow(bool forLose, Action actionForLose, ShopType showShopType);
    void OnSelectShop(ShopType type);

private:
    struct View {
        explicit View(GameObject& root);

        UIAnimPopup* contentAnim;
        ScrollView* scrollRect;
        // These two by ShopType.
        std::vector<Tab*> listButtonShop;
        std::vector<RectTransform*> listContentShop;
        std::vector<UISelectShop*> listItemShop;
    };

    void ShowStart() override;
    void HideStart() override;
    void Update() override;
    void OnReward(ADTYPE purpose) override;

    void BindCards();
    void PadList();
    float ZoneWidth() const;
    void HighlightSelectorButton(ShopType type);
    float DistanceFromMiddle(const RectTransform& element) const;
    void OnBack();

    View view{gameObject()};
    const ShopCurrencyItem* currentItemShop = nullptr;  // the one whose ad was asked for
    bool forLose = false;
    Action actionForLose;
    ShopType showShopType = ShopType::NONE;
    ShopType currentShopType = ShopType::NONE;
    ShopType nearestGroup = ShopType::NONE;
};

}  // namespace nm
