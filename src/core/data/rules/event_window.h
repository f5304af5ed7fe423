#pragma once

#include "engine/base/date_time.h"

namespace nm {

// The event runs in editions of the same length, one after another, from the first edition's start on.
struct EventSchedule {
    int firstEdition = 1;
    DateTime firstStart;                            // local time
    TimeSpan length = TimeSpan::FromDays(7);        // of one edition
    TimeSpan repeatsEvery = TimeSpan::FromDays(7);  // from one start to the next; at least the length
};

struct EventWindow {
    int edition = 1;
    DateTime start, end;
};

// The edition that runs at `now`, or else the next one to come.
EventWindow EventWindowAt(const EventSchedule& schedule, DateTime now);

}  // namespace nm
