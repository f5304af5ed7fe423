#pragma once

#include <vector>

#include "core/ui/kit/widget.h"

namespace nm {

// A row of leaning marks, one for each level, of which those reached are lit.
class LevelPips : public UiComponent {
public:
    LevelPips();

    void Set(int level, int maxLevel);

private:
    std::vector<Panel*> pips;
};

}  // namespace nm
