#pragma once

#include <string>

#include "meta/common/meta_screen.h"
#include "meta/common/part_looks.h"

namespace nm {

struct CarModel;
struct UpgradeItem;

// Presents one gift, or offers one for an ad. The caller says what taking and closing do: at most one of its two
// actions runs, on a later frame, and a save follows the main one.
class PopGift : public MetaPopup {
public:
    PopGift();

    static PopGift* Instance();

    // Free.
    void ShowCarGift(const CarModel& carModel, Action onMain, Action onCancel = nullptr);
    void ShowItemGift(const PartLook& itemModel, Action onMain, Action onCancel = nullptr);
    void ShowNitroGift(Action onMain, Action onCancel = nullptr);
    // For an ad, in place of the gold that the player lacks.
    void ShowItemReward(const PartLook& itemModel, Action onMain, Action onCancel = nullptr);
    void ShowUpgradeItemReward(const UpgradeItem& item, const Sprite& upgradeIcon, Action onMain,
                               Action onCancel = nullptr);

    void OnMainAction();
    void OnClose() override;

private:
    struct View {
        explicit View(GameObject& root);

        // Shows that one of the three holders.
        void ShowPicture(Image& holder, const Sprite& picture) const;

        PopupFrame* frame;
        Text* description;
        Image *rewardCar, *rewardNitro, *rewardUpgrade;
        LabelButton* BtnClaim;
    };

    void OnReward(ADTYPE purpose) override;
    void PresentGift(const std::string& toast, const std::string& title, const std::string& description);
    void PresentOffer(const std::string& title);
    void Open(Action main, Action cancel);
    void Leave();

    View view{gameObject()};
    Action onMain, onCancel;
    bool useAdReward = true;
};

}  // namespace nm
