#pragma once

#include "shots/sheets.h"

namespace nm {

// The cars, their parts and the traffic.
void AddCarSheets(std::vector<Sheet>& sheets);

}  // namespace nm
