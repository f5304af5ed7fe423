#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace nm {

// A seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state(seed) {}

    // Every draw that can change the game comes from here.
    static Random& game();
    // For what is only seen or heard, so that drawing and quality never change the game.
    static Random& looks();
    static void SeedAll(uint64_t seed);

    // From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    // Never `max` itself, unless the range is empty: then `min`.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

    // `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

    // Differs whenever the draws to come differ.
    uint64_t fingerprint() const { return state; }

private:
    uint64_t Next();

    uint64_t state;
};

}  // namespace nm
