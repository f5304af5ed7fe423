#pragma once

#include "engine/render/environment.h"

namespace nm {

// The light in which cars are shown off: that of the showroom, and of every thumbnail.
Atmosphere StudioAtmosphere();

}  // namespace nm
