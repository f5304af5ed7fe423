#pragma once

#include "flow/steps/flow_step.h"

namespace nm {

// Moves the event from coming to running to ended, ends the lock after a lost race, and tells the event screens.
class EventClock : public FlowStep {
public:
    using FlowStep::FlowStep;

private:
    void Update() override;
    void CountToStart();
    void CountToEnd();
    void CountLock();
};

}  // namespace nm
