#pragma once

#include "core/data/data_manager.h"
#include "flow/route_controller.h"

namespace nm {

// The base of the parts of RouteController, which share its object.
class FlowStep : public Component {
public:
    explicit FlowStep(RouteController& route) : route(route) {}

protected:
    RouteController& route;
};

}  // namespace nm
