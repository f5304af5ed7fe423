/*
 * Describes a fixed evening-coloured studio: no sun disc, no halo and no shadows, over a mirrored
 * ground.
 */
#include "art/cars/studio.h"

namespace nm {

Atmosphere StudioAtmosphere() {
    Atmosphere studio;
    studio.sky = {.zenith = Color::Hex(0x2A3470),
                  .middle = Color::Hex(0x7458B4),
                  .horizon = Color::Hex(0xF0928C),
                  .discRadius = 0,
                  .halo = Colors::Black};
    studio.sunDirection = {0.45f, 0.8f, 0.25f};
    studio.sunLight = Color::Hex(0x787064);
    studio.skyLight = Color::Hex(0xC4C8DC);
    studio.groundLight = Color::Hex(0x7C7890);
    studio.shadowStrength = 0;
    // The fog begins far beyond the 50 metre far plane with which the thumbnails are taken.
    studio.fogStart = 500;
    studio.fogEnd = 1000;
    studio.mirroredGround = Color::Hex(0x141626);
    studio.ceilingLights = 1;
    return studio;
}

}  // namespace nm
