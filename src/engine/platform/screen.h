#pragma once

#include "engine/base/math.h"

namespace nm {

// The picture's size in pixels. Screen positions count from its bottom left corner.
class Screen {
public:
    static Size size() { return size_; }
    static float aspect() { return static_cast<float>(size_.x) / size_.y; }
    static void SetSize(Size size) { size_ = glm::max(size, Size{1}); }

private:
    static inline Size size_{1280, 720};
};

}  // namespace nm
