#include "core/data/rules/event_window.h"

#include <algorithm>

namespace nm {

EventWindow EventWindowAt(const EventSchedule& schedule, DateTime now) {
    const int64_t period = std::max(schedule.repeatsEvery.ticks, schedule.length.ticks);
    const int64_t sinceFirst = (now - schedule.firstStart).ticks;
    int64_t passed = sinceFirst < 0 ? 0 : sinceFirst / period;
    // Between the end of one edition and the start of the next, the next is the one to come.
    if (sinceFirst >= 0 && sinceFirst - passed * period >= schedule.length.ticks) ++passed;
    const DateTime start = schedule.firstStart + TimeSpan{passed * period};
    return {schedule.firstEdition + static_cast<int>(passed), start, start + schedule.length};
}

}  // namespace nm
