/*
 * Steps a 64-bit state and scrambles a copy of it for each draw, then derives floats, ranges and
 * points from those bits. SeedAll gives the two shared generators different streams from one seed;
 * until then both start alike.
 */
#include "engine/base/random.h"

namespace nm {

Random& Random::game() {
    static Random generator;
    return generator;
}

Random& Random::looks() {
    static Random generator;
    return generator;
}

void Random::SeedAll(uint64_t seed) {
    Random seeds{seed};
    game() = Random{seeds.Next()};
    looks() = Random{seeds.Next()};
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace nm
