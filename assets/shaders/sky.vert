#include "view.glsl"
#include "screen.glsl"

#define VARYING out
#include "sky_varyings.glsl"

void main() {
    CoverScreen();
    toSky = (screenToDirection * vec4(screen, 1.0, 1.0)).xyz;
    skyHorizon = horizon;
    skyMiddle = middle;
    skyZenith = zenith;
    skyHalo = halo.rgb;
    skyDisc = disc;
    skyTowardsDisc = discDirection.xyz;
    skyCloudLight = cloudLight.rgb;
    skyCloudShade = cloudShade.rgb;
}
