/*
 * Lets the player take the day's gifts one by one, each after an ad. ClaimGift remembers the card
 * and asks for the ad; OnReward pays that card and opens the next one.
 */
#include "meta/daily/pop_free_gift.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "meta/daily/ui_select_free_gift.h"
#include "services/ads/ad_names.h"

namespace nm {

PopFreeGift::PopFreeGift() {
    UseFrame(*view.frame);
    for (UISelectFreeGift* gift : view.listItemFreeGift) {
        gift->onClick.Connect(*this, [this, gift] { ClaimGift(*gift); });
    }
}

void PopFreeGift::ShowStart() {
    MetaPopup::ShowStart();
    FillData();
}

void PopFreeGift::OnDisable() {
    // Forgets the pending gift, so an ad asked for in an earlier showing cannot pay in a later
    // one.
    currentItemFreeGift = nullptr;
    MetaPopup::OnDisable();
}

void PopFreeGift::FillData() {
    for (UISelectFreeGift* gift : view.listItemFreeGift) gift->FillData(ThePlayer().indexFreeGiftCanClaim);
    view.txtHint->SetText(TheData().canClaimFreeGift() ? "Each video opens the next gift. The best comes last!"
                                                       : "That is all for today. New gifts come tomorrow!");
}

void PopFreeGift::ClaimGift(UISelectFreeGift& gift) {
    if (gift.claimType() != ClaimType::CANCLAIM) return;
    currentItemFreeGift = &gift;
    // Cards count from 1, so gift 3 asks for FreeGift1 + 2. The FreeGift values must stay
    // consecutive for this.
    ShowRewardAd(static_cast<ADTYPE>(static_cast<int>(ADTYPE::FreeGift1) + gift.indexFreeGift - 1));
}

void PopFreeGift::OnReward(ADTYPE purpose) {
    if (purpose < ADTYPE::FreeGift1 || purpose > ADTYPE::FreeGift5 || !currentItemFreeGift) return;
    UISelectFreeGift& gift = *std::exchange(currentItemFreeGift, nullptr);
    TheData().OpenNextFreeGift();
    Pay(gift.prize);
    // Comes after OpenNextFreeGift so that the cards show the new state, and before the stamp,
    // which needs the claimed mark switched on.
    FillData();
    gift.StampClaimed();
    Announce(gift.prize);
}

}  // namespace nm
