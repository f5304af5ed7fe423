#pragma once

#include <vector>

#include "meta/common/meta_screen.h"

namespace nm {

class UIDailyRewardItem;
struct DailyRewardItem;

// The login calendar: one reward a day, in order, doubled for an ad. A missed day loses nothing.
class PopDailyReward : public MetaPopup {
public:
    PopDailyReward();

    void OnClaim() { Claim(1); }
    void OnClaimX2();

private:
    struct View {
        explicit View(GameObject& root);

        UIDailyRewardItem* AddDay(const DailyRewardItem& day, bool isLast) const;

        PopupFrame* frame;
        GameObject *contentParent, *lastDayParent;
        Text* txtHint;
        Button *btnClaim, *btnClaimX2;
    };

    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;
    void OnReward(ADTYPE purpose) override;

    void InitData();
    void FillData();
    void FillButtons();
    void Claim(int scaleValue);

    View view{gameObject()};
    std::vector<UIDailyRewardItem*> listItemDaily;
    UIDailyRewardItem* currentItem = nullptr;  // the day that can be taken now
};

}  // namespace nm
