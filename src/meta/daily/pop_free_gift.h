#pragma once

#include <vector>

#include "meta/common/meta_screen.h"

namespace nm {

class UISelectFreeGift;

// The day's row of gifts, taken in order, each for one ad.
class PopFreeGift : public MetaPopup {
public:
    PopFreeGift();

    void ClaimGift(UISelectFreeGift& gift);

private:
    struct View {
        explicit View(GameObject& root);

        PopupFrame* frame;
        Text* txtHint;
        std::vector<UISelectFreeGift*> listItemFreeGift;
    };

    void ShowStart() override;
    void OnDisable() override;
    void OnReward(ADTYPE purpose) override;
    void FillData();

    View view{gameObject()};
    UISelectFreeGift* currentItemFreeGift = nullptr;  // the one whose ad was asked for
};

}  // namespace nm
