#pragma once

#include <array>
#include <optional>

#include "playtest/bot/road_sight.h"

namespace nm {

// Finds the best line through the next seconds of traffic. It prices every place across the road at every moment, and
// takes the cheapest way through them that the car can steer.
class LinePlanner {
public:
    // Seconds from a change of the steering to the car's answer.
    static constexpr float SteeringLag = 0.11f;

    struct Wishes {
        bool nearMisses = false;
        float rammingTime = 0;  // for this long, traffic is there to be driven through
    };

    struct Line {
        float x;  // where to steer now
        // If even the best line hits something: in how many seconds.
        std::optional<float> impact;
    };

    Line Plan(const RoadSight& sight, const Wishes& wishes);

private:
    static constexpr int Moments = 28;
    static constexpr int Places = 53;
    using Row = std::array<float, Places>;

    static float XOf(int place);
    static int PlaceAt(float x);
    void PriceRoad(const RoadSight& sight);
    void PriceVehicle(const RoadSight& sight, const RoadSight::Vehicle& vehicle, const Wishes& wishes);
    void PricePrize(const RoadSight& sight, const RoadSight::Prize& prize);

    std::array<Row, Moments> prices;
    std::array<std::array<int, Places>, Moments> bestNext;
};

}  // namespace nm
