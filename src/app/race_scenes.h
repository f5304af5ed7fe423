#pragma once

namespace nm {

// One for each map in each weather, "_desert_day" to "_forest_winter", and "_eventA".
void RegisterRaceScenes();

}  // namespace nm
