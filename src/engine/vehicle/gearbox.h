#pragma once

namespace nm {

struct RevRange {
    float idleRpm = 1050;
    float maxRpm = 7000;
    float gearDownRpm = 3400;
    float gearUpRpm = 6500;
};

// An automatic gearbox and the revs behind it, for the ear and the dial. The top gear just reaches the speed cap.
class Gearbox {
public:
    static constexpr int Reverse = -1;
    static constexpr int TopGear = 6;

    float rpm() const { return rpm_; }
    // 1 and up, Reverse, or 0 while standing.
    int gear() const { return gear_; }

    // `speedShare` is the speed over the cap, negative backwards.
    void Advance(const RevRange& engine, float speedShare, float throttle, float delta);
    void Stall() { rpm_ = 0; }

private:
    float rpm_ = 0;
    int gear_ = 0;
};

}  // namespace nm
