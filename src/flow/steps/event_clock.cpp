/*
 * Compares the local time with the event's start and end on each frame and emits what is left. The
 * flag sent with onUpdateEventTimer is true on a change of status and false on an ordinary tick.
 */
#include "flow/steps/event_clock.h"

namespace nm {

void EventClock::Update() {
    if (!TheData().dataLoaded) return;
    if (TheData().currentEventStatus == EventStatus::Coming) {
        CountToStart();
    } else if (TheData().currentEventStatus == EventStatus::Happening) {
        CountToEnd();
    }
}

void EventClock::CountToStart() {
    const GameConfig& config = TheData().gameConfig;
    const TimeSpan left = config.startEventTimer - Time::localNow();
    if (left > TimeSpan{}) return route.onUpdateEventTimer.Emit(false, left);
    // The end is tested on the next frame, so an event already over passes through Happening for
    // one frame.
    TheData().currentEventStatus = EventStatus::Happening;
    route.onUpdateEventTimer.Emit(true, config.eventEndTimer - config.startEventTimer);
}

void EventClock::CountToEnd() {
    const TimeSpan left = TheData().gameConfig.eventEndTimer - Time::localNow();
    if (left <= TimeSpan{}) {
        TheData().currentEventStatus = EventStatus::Ended;
        return route.onUpdateEventTimer.Emit(true, {});
    }
    TheData().CheckEventPlayEnd();
    route.onUpdateEventTimer.Emit(false, left);
    if (!TheData().canPlayEvent) CountLock();
}

void EventClock::CountLock() {
    // lastLoseEvent serves as the moment the lock ends. With 30 seconds to go the event stays
    // locked; 10 seconds past it, the negative rest becomes zero and play opens.
    const TimeSpan left = std::max(ThePlayer().lastLoseEvent.value() - Time::localNow(), TimeSpan{});
    TheData().canPlayEvent = left == TimeSpan{};
    route.onUpdateEventLoseTimer.Emit(TheData().canPlayEvent, left);
}

}  // namespace nm
