#pragma once

#include <chrono>
#include <string>

#include "engine/base/ref.h"

namespace nm {

// The moments of the window's buffer swaps, which show what the player sees better than any count of the game's own:
// a bench reads them to find where the picture stood still. Where the environment names a file in NEARMISS_SWAP_LOG,
// each swap adds a line to it, the milliseconds since the program began; the file writer writes them, so no frame
// waits on the disk. Otherwise it does nothing.
class SwapLog : public Referable {
public:
    static constexpr const char* Variable = "NEARMISS_SWAP_LOG";

    SwapLog();
    void Swapped();

private:
    std::string path;
};

}  // namespace nm
