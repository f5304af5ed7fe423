/*
 * Enabled environments stand on a shared roster, and its newest entry is the current one.
 */
#include "engine/render/environment.h"

#include "engine/scene/roster.h"

namespace nm {

Environment* Environment::current() {
    return Roster<Environment>::newest();
}

void Environment::OnEnable() {
    Roster<Environment>::Add(*this);
}

void Environment::OnDisable() {
    Roster<Environment>::Remove(*this);
}

}  // namespace nm
