/*
 * Chooses where a car should steer by pricing a grid of places across the road over the coming
 * moments. Plan first lays down the price of the bare road, then adds vehicles and prizes, and
 * works back from the last moment to find the cheapest way on from every place. It then follows
 * those choices forward from where the car will be once its steering answers. Prices and choices
 * live in members that are written anew by each plan.
 */
#include "playtest/bot/line_planner.h"

#include "engine/base/math.h"

namespace nm {
namespace {

constexpr float MomentLength = 0.1f;
// With 53 places the grid reaches 6.5 m to either side of the centre line.
constexpr float PlaceWidth = 0.25f;
// The plan counts on this much of the car's steering.
constexpr float SteeringShare = 0.75f;
constexpr int AimMoment = 2;

// Traffic changes its speed, so a meeting may come this much sooner or later.
constexpr float Sooner = 0.86f;
constexpr float Later = 1.12f;
constexpr float BumperRoom = 1;
constexpr float LeastClosingSpeed = 1;

// Metres between the sides of two cars.
constexpr float TouchingGap = 0.2f;
constexpr float SafeGap = 0.65f;
constexpr float NearMissGap = 1;
constexpr float PrizeReach = 1.1f;

// Prices, for a moment spent there.
constexpr float Crash = 1000;
// Far below a crash, so the line will squeeze past a car rather than hit one.
constexpr float TooClose = 60;
constexpr float NearMiss = -0.8f;
constexpr float Ramming = -1.5f;
constexpr float Coin = -3;
constexpr float WrongWay = 0.05f;
constexpr float Outside = 0.006f;  // for each metre from the centre line
// For each place moved across; more as time goes on, so that what must be done is done early.
constexpr float Moving = 0.06f;
constexpr float MovingLate = 0.004f;
// What lies further off may yet change.
constexpr float Discount = 0.97f;

}  // namespace

// Place 26 is the centre line, and place 0 lies at -6.5 m.
float LinePlanner::XOf(int place) {
    return (place - Places / 2) * PlaceWidth;
}

// Anything beyond the grid counts as its outermost place: 1.1 m becomes place 30, while 9 m
// becomes 52.
int LinePlanner::PlaceAt(float x) {
    return std::clamp(RoundToInt(x / PlaceWidth) + Places / 2, 0, Places - 1);
}

void LinePlanner::PriceRoad(const RoadSight& sight) {
    Row row;
    for (int place = 0; place < Places; ++place) {
        const float x = XOf(place);
        // For a car of half width 1 on a road of half width 6, x = 5.5 is 0.7 m over the edge and
        // costs 42.
        const float overEdge = std::max(std::abs(x) + sight.halfWidth - sight.roadHalfWidth + TouchingGap, 0.f);
        row[place] = std::abs(x) * Outside + overEdge * TooClose + (sight.twoWay && x < 0 ? WrongWay : 0);
    }
    // Overwrites the last plan's prices, so this has to come before anything is added.
    prices.fill(row);
}

void LinePlanner::PriceVehicle(const RoadSight& sight, const RoadSight::Vehicle& vehicle, const Wishes& wishes) {
    const float reach = vehicle.halfLength + sight.halfLength + BumperRoom;
    if (vehicle.ahead < -reach) return;
    // Kept at 1 or more, so that a vehicle that is as fast or faster neither divides by zero nor
    // turns the times around.
    const float closing = std::max(sight.speed - vehicle.speed, LeastClosingSpeed);
    // With 40 m between them, a reach of 5 and a closing speed of 20, the cars meet after 1.4 s
    // and part after 2.4 s, which prices moments 13 to 25.
    const float meets = Sooner * (vehicle.ahead - reach) / closing - SteeringLag;
    const float parts = Later * (vehicle.ahead + reach) / closing - SteeringLag;
    const int first = std::max(FloorToInt(meets / MomentLength), 0);
    const int last = std::min(CeilToInt(parts / MomentLength), Moments - 1);
    const bool rams = vehicle.isTraffic && parts < wishes.rammingTime;

    const float around = sight.halfWidth + NearMissGap;
    for (int place = PlaceAt(vehicle.left - around); place <= PlaceAt(vehicle.right + around); ++place) {
        // Metres between the sides of the two cars, negative where they would overlap.
        const float gap = std::max(vehicle.left - XOf(place), XOf(place) - vehicle.right) - sight.halfWidth;
        float price = 0;
        if (rams) {
            // Only a solid hit earns the reward; a graze is worth nothing.
            price = gap < -SafeGap ? Ramming : 0;
        } else if (gap < TouchingGap) {
            // A deeper overlap costs more, so that when a hit cannot be avoided the line takes the
            // lightest one.
            price = (vehicle.isTraffic ? Crash : TooClose) * (1 + TouchingGap - gap);
        } else if (gap < SafeGap) {
            // Rises from nothing at 0.65 m to the full price at 0.2 m; a gap of 0.425 m costs 30.
            price = TooClose * InverseLerp(SafeGap, TouchingGap, gap);
        } else if (gap < NearMissGap && wishes.nearMisses && vehicle.isTraffic) {
            price = NearMiss;
        }
        for (int moment = first; moment <= last; ++moment) prices[moment][place] += price;
    }
}

void LinePlanner::PricePrize(const RoadSight& sight, const RoadSight::Prize& prize) {
    const int moment = FloorToInt((prize.ahead / std::max(sight.speed, 1.f) - SteeringLag) / MomentLength);
    // Already passed, or too far away for this plan.
    if (moment < 0 || moment >= Moments) return;
    for (int place = PlaceAt(prize.x - PrizeReach); place <= PlaceAt(prize.x + PrizeReach); ++place) {
        prices[moment][place] += Coin * prize.worth;
    }
}

LinePlanner::Line LinePlanner::Plan(const RoadSight& sight, const Wishes& wishes) {
    PriceRoad(sight);
    for (const RoadSight::Vehicle& vehicle : sight.vehicles) PriceVehicle(sight, vehicle, wishes);
    for (const RoadSight::Prize& prize : sight.prizes) PricePrize(sight, prize);

    // From the last moment back: the price of the best way on from each place.
    const int stride = std::max(RoundToInt(sight.topSideSpeed * SteeringShare * MomentLength / PlaceWidth), 1);
    Row onward = prices.back();
    for (int moment = Moments - 2; moment >= 0; --moment) {
        const float moving = Moving + MovingLate * moment;
        Row here;
        for (int place = 0; place < Places; ++place) {
            float least = INFINITY;
            for (int next = std::max(place - stride, 0); next <= std::min(place + stride, Places - 1); ++next) {
                const float price = Discount * onward[next] + moving * std::abs(next - place);
                // Among equal prices the leftmost place wins, as they are tried from the left.
                if (price >= least) continue;
                least = price;
                bestNext[moment][place] = next;
            }
            here[place] = prices[moment][place] + least;
        }
        onward = here;
    }

    Line line{};
    // The prices are shifted by the same lag, so the line starts where the car will be when it
    // first answers.
    int place = PlaceAt(sight.x + sight.sideSpeed * SteeringLag);
    for (int moment = 1; moment < Moments; ++moment) {
        place = bestNext[moment - 1][place];
        if (moment == AimMoment) line.x = XOf(place);
        // Half a crash is the mark, so that a reward at the same place does not hide the hit. Only
        // the first impact is kept.
        if (!line.impact && prices[moment][place] > Crash / 2) line.impact = moment * MomentLength;
    }
    return line;
}

}  // namespace nm
