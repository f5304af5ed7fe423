#pragma once

#include <vector>

#include "engine/base/curve.h"

namespace nm {

// How hard the rival of Dual and Event races is, read from assets/data/difficulty.json.
struct AIGameLevel {
    // Three ways to pace a race: the rival's speed scale over the progress, 0 to 1.
    Curve realTimeCurve;
    Curve realTimeCurve1;
    Curve realTimeCurve2;
    float minCurveValue = 0.9f;
    float maxCurveValue = 0.9f;

    // Percentages of the player's top speed.
    float dualAiSpeedBase = 70;
    float dualAiWinstreakAdd = 10;        // for each win in a row
    std::vector<float> aiDiffRandomList;  // one is drawn and added for each race

    float GetScaleValueRealTime(float process, int curvedIndex = 0) const;
    int AiDiffRandomListCount() const { return static_cast<int>(aiDiffRandomList.size()); }
    float GetAISPeedRandom(int index) const { return aiDiffRandomList.at(index); }
    float GetDualAiSpeedBase() const { return dualAiSpeedBase; }
    float GetDualAiWinstreakAdd() const { return dualAiWinstreakAdd; }
};

}  // namespace nm
