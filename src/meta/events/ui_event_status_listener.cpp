/*
 * Keeps an event's name and countdown current while the component is enabled. OnEnable draws once
 * from the loaded data, then RouteController's signal drives OnUpdateEventTimer until OnDisable. A
 * derived class overrides that method to do more on a tick.
 */
#include "meta/events/ui_event_status_listener.h"

#include "core/data/data_manager.h"
#include "core/ui/helpers.h"
#include "core/ui/ui_tool_tip.h"
#include "engine/ui/text.h"
#include "flow/route_controller.h"

namespace nm {
namespace {

// Coming counts to the start and Happening to the end. With a start at 18:00, a clock at 15:30
// yields 2 h 30 min.
TimeSpan TimeLeft(const DataManager& data) {
    switch (data.currentEventStatus) {
        case EventStatus::Coming: return data.gameConfig.startEventTimer - Time::localNow();
        case EventStatus::Happening: return data.gameConfig.eventEndTimer - Time::localNow();
        case EventStatus::Ended: break;
    }
    return {};
}

}  // namespace

void UIEventStatusListener::OnEnable() {
    if (const DataManager* data = DataManager::Instance(); data && data->dataLoaded) {
        if (eventName && !data->eventData.eventName.empty()) eventName->SetText(data->eventData.eventName);
        // Passes true so that an enable is handled like a change of status, with no wait for the
        // next tick.
        OnUpdateEventTimer(true, TimeLeft(*data));
    }
    if (RouteController* route = RouteController::Instance()) {
        // The method is virtual, so an override in a derived class receives the signal.
        route->onUpdateEventTimer.Connect(*this, &UIEventStatusListener::OnUpdateEventTimer);
    }
}

void UIEventStatusListener::OnDisable() {
    if (RouteController* route = RouteController::Instance()) route->onUpdateEventTimer.Disconnect(*this);
}

void UIEventStatusListener::OnUpdateEventTimer(bool newStatus, TimeSpan timer) {
    const bool hasEnded = TheData().currentEventStatus == EventStatus::Ended;
    if (eventCountText) eventCountText->SetText(hasEnded ? "Event ended!" : Helpers::FormatTimeSpanToHour(timer));
    if (newStatus && tooltip) tooltip->ShowToolTip();
}

}  // namespace nm
