/*
 * Picks a pacing curve by index, the third for any index but 0 and 1, and clamps its value.
 */
#include "core/data/ai_game_level.h"

#include <algorithm>

namespace nm {

float AIGameLevel::GetScaleValueRealTime(float process, int curvedIndex) const {
    const Curve& curve = curvedIndex == 0 ? realTimeCurve : curvedIndex == 1 ? realTimeCurve1 : realTimeCurve2;
    return std::clamp(curve.Evaluate(process), minCurveValue, maxCurveValue);
}

}  // namespace nm
