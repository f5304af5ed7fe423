#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace nm {

// All that the road and the cars know of the race they are in. It outlives them.
class RaceLink {
public:
    // The clock runs: not before the start, in a pause, after a crash or past the finish.
    virtual bool isRace() const = 0;
    virtual bool isPause() const = 0;
    virtual bool isComplete() const = 0;

    // The player's state.
    virtual bool isHighSpeed() const = 0;
    virtual bool isBoosting() const = 0;
    virtual bool useShield() const = 0;
    virtual bool isUseTutorial() const = 0;
    // Where high speed begins, in metres a second.
    virtual float highSpeedConfig() const = 0;

    // What became of the player's contact with a traffic car. The index is negative for an oncoming one.
    virtual void OnDead(int botIndex) = 0;
    virtual void DestroyTrigger(const Vec3& position, bool isLeft) = 0;
    virtual void CamDestroyAnim(const Vec3& position, bool isLeft) = 0;
    virtual void OnFinishTutorial() = 0;

protected:
    ~RaceLink() = default;
};

// The tags of the objects that carry the cars' colliders.
namespace Tags {
constexpr std::string_view Player = "Player";
constexpr std::string_view Rival = "AIPlayer";
constexpr std::string_view Traffic = "Bot";
}  // namespace Tags

}  // namespace nm
