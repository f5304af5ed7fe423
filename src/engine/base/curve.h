#pragma once

#include <initializer_list>
#include <vector>

namespace nm {

// A value over time through keys at rising times, held beyond the ends. 0 without keys.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };
    // A smooth curve never overshoots its keys.
    enum class Shape { Smooth, Linear };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
    std::vector<float> slopes;  // one per key; none on a linear curve
};

}  // namespace nm
