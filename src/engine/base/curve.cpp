/*
 * Evaluates a curve through keys, either straight between them or as a cubic Hermite spline. The
 * constructor works out a slope for each key, and Evaluate blends the two keys around a time with
 * their slopes. Empty slopes mean straight lines. Nothing here sorts the keys, so they must arrive
 * in order of time.
 */
#include "engine/base/curve.h"

#include "engine/base/math.h"

namespace nm {
namespace {

float Secant(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)) {
    if (shape == Shape::Linear || keys_.size() < 2) return;
    const size_t last = keys_.size() - 1;
    slopes.push_back(Secant(keys_[0], keys_[1]));
    for (size_t i = 1; i < last; ++i) {
        // Secants of 1 and 3 give a slope of 2 * 3 / 4 = 1.5.
        const float before = Secant(keys_[i - 1], keys_[i]);
        const float after = Secant(keys_[i], keys_[i + 1]);
        // The harmonic mean, flat at peaks, keeps every span monotone.
        slopes.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
    }
    slopes.push_back(Secant(keys_[last - 1], keys_[last]));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key later than the time, so the span below is above zero even where two keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;

    const size_t index = next - keys_.begin();
    const Key& from = keys_[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (slopes.empty()) return Lerp(from.value, next->value, t);
    // The factor t * (1 - t) is zero at both ends, so the slopes bend the span without moving its
    // keys.
    const float tangents = t * (1 - t) * span * ((1 - t) * slopes[index - 1] - t * slopes[index]);
    return Lerp(from.value, next->value, SmoothStep(0, 1, t)) + tangents;
}

}  // namespace nm
