#pragma once

#include <memory>

namespace nm {

struct CarModel;

// All that the flow asks of the features above it: the garage's showroom, the menu tutorials and the debug panel.
// The base scene's builder hands it to RouteController, and it lasts as long.
class MenuLink {
public:
    // The showroom, while the garage scene is up; without it these do nothing.
    virtual void ShowCar(CarModel& car) = 0;
    // Makes ahead a part of what showing that car takes longest over, from step 0 on, a step a frame, and holds it
    // while the answer lives; null past the last step. It needs no garage.
    virtual std::shared_ptr<const void> PrepareCar(const CarModel& car, int step) = 0;
    virtual void ShowHomeView() = 0;

    // The menu tutorials. A sequence replaces the one that is running.
    virtual void TutorialRaceFirstOpen() = 0;
    virtual void TutorialSpin() = 0;
    virtual void HideTutorial() = 0;

    // The debug panel is on until the start-up switches it off.
    virtual void SwitchOffDebugPanel() = 0;

protected:
    ~MenuLink() = default;
};

}  // namespace nm
