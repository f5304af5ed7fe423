#pragma once

#include <vector>

namespace nm {

class GameRaceController;

// What a driver sees of the road, straightened out. Metres: `x` from the centre line to the right, `ahead` from the
// car's middle along the road.
struct RoadSight {
    struct Vehicle {
        float ahead;
        float halfLength;
        // Its sides. One that signals takes up the way to its new lane too.
        float left;
        float right;
        float speed;  // negative when oncoming
        bool isTraffic = true;
    };

    struct Prize {
        float ahead;
        float x;
        float worth;  // a coin is 1
    };

    float x = 0;
    float speed = 0;
    float sideSpeed = 0;
    float topSideSpeed = 0;
    float halfWidth = 0;
    float halfLength = 0;
    float roadHalfWidth = 0;
    bool twoWay = false;
    std::vector<Vehicle> vehicles;
    std::vector<Prize> prizes;

    // Only what is on screen: no car that is still parked out of sight.
    void Look(const GameRaceController& race);
};

}  // namespace nm
