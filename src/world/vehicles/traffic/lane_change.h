#pragma once

namespace nm {

// A traffic car's move into the next lane: a wait, then an eased slide. It runs only while the car does, so a halt or
// a pause never makes the car jump.
class LaneChange {
public:
    // The faster the player, the sooner it is over.
    LaneChange(float fromX, float toX, float playerSpeed, bool quick);

    void Advance(float step) { elapsed += step; }
    // 0 until the wait is over, 1 at the end.
    float progress() const;
    float xPos() const;

private:
    float fromX;  // metres, as toX
    float toX;
    float delay;  // seconds, as the next two
    float duration;
    float elapsed = 0;
};

}  // namespace nm
