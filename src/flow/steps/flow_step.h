#pragma once

#include "core/data/data_manager.h"
#include "flow/route_controller.h"

namespace nm {

class MenuLink;

// The base of the steps of RouteController, which share its object.
class FlowStep : public Component {
public:
    explicit FlowStep(RouteController& route) : route(route) {}

protected:
    // The parts of the hub change the race being set up directly; everyone else asks through its setters.
    RaceSetup& setup() { return route.setup; }
    const RaceSetup& setup() const { return route.setup; }
    // The showroom, the menu tutorials and the debug panel, which stand above the flow.
    MenuLink& menus() { return route.menus; }

    RouteController& route;
};

}  // namespace nm
