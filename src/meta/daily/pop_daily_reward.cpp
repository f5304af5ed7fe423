/*
 * Runs the login calendar: it builds one cell per day, marks which can be taken, and pays the day
 * once or, after an ad, twice over. currentItem links the steps: FillData sets it, FillButtons
 * enables the buttons by it, and Claim empties it. Both ways of claiming meet in Claim, so
 * whichever comes first takes the day.
 */
#include "meta/daily/pop_daily_reward.h"

#include "core/data/data_manager.h"
#include "core/data/rules/daily_login.h"
#include "core/ui/kit/kit.h"
#include "engine/base/dispatch.h"
#include "flow/route_controller.h"
#include "flow/steps/banners.h"
#include "flow/steps/start_up.h"
#include "flow/ui_manager.h"
#include "meta/common/prize.h"
#include "meta/daily/ui_daily_reward_item.h"
#include "services/ads/ad_names.h"

namespace nm {
namespace {

void ShowBanner(bool show) {
    RouteController& route = TheRoute();
    // Leaves the banner alone until start-up is done and unless the remote config asks for this.
    if (route.startUp().InitDone() && TheData().remoteConfig.DecreaseNativeBanner)
        route.banners().SetShowNativeBanner(show);
}

}  // namespace

PopDailyReward::PopDailyReward() {
    UseFrame(*view.frame);
    view.btnClaim->onClick.Connect(*this, &PopDailyReward::OnClaim);
    view.btnClaimX2->onClick.Connect(*this, &PopDailyReward::OnClaimX2);
}

// The first day gives the player a car, and cannot be passed over.
void PopDailyReward::ShowStart() {
    MetaPopup::ShowStart();
    // The cells are made at the first showing only; later showings just refill them, as a second
    // InitData would add every day again.
    if (!std::exchange(onInitComplete, true)) InitData();
    const bool isFirstDay = ThePlayer().dayLogin == 1;
    view.frame->btnClose->SetActive(!isFirstDay);
    if (isFirstDay) UIManager::SetTopBarClickable(false);
    FillData();
}

void PopDailyReward::ShowCompleted() {
    ShowBanner(false);
}

void PopDailyReward::HideStart() {
    // Reads dayLogin as it stands at hiding time, so the top bar is freed only if the player is no
    // longer on day 1.
    if (ThePlayer().dayLogin != 1) UIManager::SetTopBarClickable(true);
    UIManager::RefreshHomeCalendar();
    MetaPopup::HideStart();
    ShowBanner(true);
}

void PopDailyReward::InitData() {
    const auto& days = TheData().dailyRewardData.listDailyRewards;
    // The last day is recognised by its address, which works because the loop takes references and
    // not copies.
    for (const DailyRewardItem& day : days) listItemDaily.push_back(view.AddDay(day, &day == &days.back()));
}

void PopDailyReward::FillData() {
    currentItem = nullptr;
    for (UIDailyRewardItem* cell : listItemDaily) {
        const int day = cell->data.index;
        if (day == ThePlayer().dayLogin && ThePlayer().canClaimDailyReward) currentItem = cell;
        // With dayLogin at 3 and a reward waiting, days 1 and 2 are CLAIMED, day 3 is CANCLAIM and
        // the rest are LOCK. With nothing waiting, day 3 is LOCK as well.
        const ClaimType otherwise = day < ThePlayer().dayLogin ? ClaimType::CLAIMED : ClaimType::LOCK;
        cell->Fill(cell == currentItem ? ClaimType::CANCLAIM : otherwise);
    }
    FillButtons();
}

void PopDailyReward::FillButtons() {
    view.btnClaim->SetInteractable(currentItem);
    view.btnClaimX2->SetInteractable(currentItem);
    // A car comes once: an ad would not double it.
    view.btnClaimX2->SetActive(!currentItem || currentItem->data.Type != DailyRewardType::NEWCAR);
    view.txtHint->SetText(currentItem ? "Today's reward is ready!" : "Come back tomorrow for your next reward");
}

void PopDailyReward::OnClaimX2() {
    ShowRewardAd(ADTYPE::DailyReward);
}

void PopDailyReward::OnReward(ADTYPE purpose) {
    // Every ad reward arrives here, so other purposes are ignored. The claim is posted and not run
    // inside the signal.
    if (purpose == ADTYPE::DailyReward) Dispatch::Post(*this, [this] { Claim(2); });
}

void PopDailyReward::Claim(int scaleValue) {
    // Emptying currentItem first makes the claim one-shot: a second press, or an ad reward that
    // comes after a plain claim, finds null and pays nothing.
    UIDailyRewardItem* cell = std::exchange(currentItem, nullptr);
    if (!cell) return;
    TakeLoginDay(ThePlayer(), Time::utcNow());
    cell->ClaimReward();
    FillButtons();

    const DailyRewardItem& day = cell->data;
    if (day.Type == DailyRewardType::NEWCAR) {
        // For a car, amount says which car it is and is not a quantity, so scaleValue plays no
        // part.
        PayCar(*TheData().carData.GetCar(day.amount));
        return OnClose();
    }
    // An amount of 50 pays 50 for a plain claim and 100 after the ad.
    const Prize prize{CurrencyOf(day.Type), scaleValue * day.amount};
    Pay(prize);
    Announce(prize);
    // Brings back the close button that ShowStart hides on the first day.
    view.frame->btnClose->SetActive(true);
}

}  // namespace nm
