#include "flow/steps/event_clock.h"

namespace nm {

void EventClock::Update() {
    if (!data().dataLoaded) return;
    if (data().currentEventStatus == EventStatus::Coming) {
        CountToStart();
    } else if (data().currentEventStatus == EventStatus::Happenning) {
        CountToEnd();
    }
}

void EventClock::CountToStart() {
    const GameConfig& config = data().gameConfig;
    const TimeSpan left = config.startEventTimer - Time::localNow();
    if (left > TimeSpan{}) return route.onUpdateEventTimer.Emit(false, left);
    data().currentEventStatus = EventStatus::Happenning;
    route.onUpdateEventTimer.Emit(true, config.eventEndTimer - config.startEventTimer);
}

void EventClock::CountToEnd() {
    const TimeSpan left = data().gameConfig.eventEndTimer - Time::localNow();
    if (left <= TimeSpan{}) {
        data().currentEventStatus = EventStatus::Ended;
        return route.onUpdateEventTimer.Emit(true, {});
    }
    data().CheckEventPlayEnd();
    route.onUpdateEventTimer.Emit(false, left);
    if (!data().canPlayEvent) CountLock();
}

void EventClock::CountLock() {
    const TimeSpan left = std::max(player().lastLoseEvent - Time::localNow(), TimeSpan{});
    data().canPlayEvent = left == TimeSpan{};
    route.onUpdateEventLoseTimer.Emit(data().canPlayEvent, left);
}

}  // namespace nm
