#include "art/roads/scenery.h"

#include "engine/render/environment.h"

namespace nm {

GameObject& BuildScenery(GameObject& parent, const std::string&) {
    GameObject& scenery = parent.CreateChild("Scenery");
    scenery.AddComponent<Environment>(Atmosphere{.sky = {.cloudCover = 0.4f}, .fogEnd = SightDistance});
    return scenery;
}

}  // namespace nm
