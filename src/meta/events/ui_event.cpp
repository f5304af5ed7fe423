/*
 * Leads the player from the ladder of steps to the choice of car and on to the race, with
 * currentState telling which of the two pages is up. FillData rereads the rows and finds the one
 * to race next, and reports from the lock's timer are written on that row's button. Each show
 * starts again at the ladder.
 */
#include "meta/events/ui_event.h"

#include "core/data/data_manager.h"
#include "core/ui/helpers.h"
#include "core/ui/ui_toast.h"
#include "flow/route_controller.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "meta/events/select_car_event.h"
#include "meta/events/ui_event_infor.h"
#include "meta/events/ui_event_item.h"
#include "meta/events/ui_lose_event_listener.h"
#include "services/ads/ad_names.h"

namespace nm {

UIEvent::UIEvent() {
    UseFade();
    UILoseEventListener& lock = *view.loseEventListener;
    lock.raceBtn->onClick.Connect(*this, &UIEvent::OnRaceClick);
    lock.skipBtn->onClick.Connect(*this, &UIEvent::OnSkipClick);
    lock.onUpdateEventLoseTimer.Connect(*this, [this](bool canPlay, const std::string& timer) {
        if (currentItem) currentItem->UpdateEventName(canPlay, timer);
    });
    view.backBtn->onClick.Connect(*this, &UIEvent::OnBack);
    view.eventInfor->onStatusChanged.Connect(*this, &UIEvent::FillData);
}

void UIEvent::Init() {
    view.selectCarEvent->OnInit();
    for (const EventItem& step : TheData().eventData.listDatas) {
        uiList.push_back(AddWidget<UIEventItem>(view.eventInfor->levelList, "step", step));
        uiList.back()->onRace.Connect(*this, &UIEvent::OnRaceClick);
    }
}

void UIEvent::ShowStart() {
    // Rows are built at the first show only; a second Init would add them and the car cells twice.
    if (!std::exchange(onInitComplete, true)) Init();
    UIManager::UpdateTopBar(true, UIManager::ReturnHome, "EVENT");
    ShowLadder();
    FillData();
    // Comes after FillData, because it may report the lock at once and the report goes to
    // currentItem. The other way round, FillData would write the race label over the timer.
    view.loseEventListener->_OnEnable();
}

void UIEvent::ShowCompleted() {
    UIManager::UpdateMoney();
}

void UIEvent::HideStart() {
    view.loseEventListener->_OnDisable();
    view.selectCarEvent->OnHideStart();
}

void UIEvent::FillData() {
    currentItem = nullptr;
    const UIEventItem* inFocus = nullptr;
    for (UIEventItem* row : uiList) {
        row->OnFill();
        if (row->itemStatus() == ItemStatus::ACTIVE) currentItem = row;
        // The last match wins: with step 3 to claim and step 4 to race, the list scrolls to step
        // 4.
        if (row->itemStatus() == ItemStatus::ACTIVE || row->itemStatus() == ItemStatus::CANCLAIM) inFocus = row;
    }
    if (inFocus) Helpers::BringChildIntoView(inFocus->rectTransform(), *view.eventInfor->levelList);
}

void UIEvent::ShowLadder() {
    currentState = UIEventState::Home;
    view.selectCarEvent->Dismiss();
    view.eventInfor->SetActive(true);
}

void UIEvent::OnRaceClick() {
    if (TheData().currentEventStatus != EventStatus::Happening) {
        UIToast::Toast("Event ended!", false, ToastType::Error);
        return ShowLadder();
    }
    if (currentState == UIEventState::Home) {
        currentState = UIEventState::Selectcar;
        view.eventInfor->SetActive(false);
        return view.selectCarEvent->Show();
    }
    CarModel* car = view.selectCarEvent->GetCurrentCarModel();
    // With no event car, or a launch that returns false, the player goes back to the ladder.
    if (!car || !TheRoute().launch().StartLevelEvent(*car)) ShowLadder();
}

void UIEvent::OnBack() {
    if (currentState == UIEventState::Home) return UIManager::ReturnHome();
    ShowLadder();
}

void UIEvent::OnSkipClick() {
    ShowRewardAd(ADTYPE::SkipEventTimerGara);
}

void UIEvent::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::SkipEventTimerGara) return;
    UILoseEventListener::LiftLock();
    // Counts as a press on the page that is up: from Home it opens the cars, from Selectcar it
    // launches. OnRaceClick does not test canPlayEvent, so it goes on before the clock has noted
    // the lifted lock.
    OnRaceClick();
}

}  // namespace nm
