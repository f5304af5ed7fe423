#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nm {

struct Sky {
    Color zenith = Color::Hex(0x2F7BE0);
    Color middle = Color::Hex(0x7DB9F5);   // about 15 degrees up
    Color horizon = Color::Hex(0xD5E9FA);  // also the fog
    Color disc = Color::Hex(0xFFFBE8);     // the sun or the moon
    float discRadius = 2;                  // degrees; 0 for none
    Vec3 discDirection{0};                 // towards it; zero for the sun's own direction
    Color halo = Color::Hex(0x302818);     // added to the sky and the fog around the disc
    float stars = 0;                       // brightness
    float cloudCover = 0;                  // 0..1
    Color cloudLight = Colors::White;
    Color cloudShade = Color::Hex(0xB8C8E0);
};

// The light and air of a place.
struct Atmosphere {
    // The share of `sight` up to which things are solid.
    static constexpr float SolidShare = 0.68f;

    Sky sky;
    Vec3 sunDirection{-0.4f, 0.8f, -0.45f};  // towards the sun
    Color sunLight = Color::Hex(0xA89C88);
    // Light from all around, on surfaces that face up and down. With the sun's it should add up to about white.
    Color skyLight = Color::Hex(0x8C98B0);
    Color groundLight = Color::Hex(0x605850);
    float shadowStrength = 1;
    // How far ahead of the camera shadows are cast, as a share of what the quality allows. Less is sharper.
    float shadowReach = 1;
    float fogStart = 60;
    float fogEnd = 700;
    // Whatever takes fog dissolves into the backdrop and the sky before this distance, and so never pops in. 0 for
    // no limit.
    float sight = 0;
    // What glossy things mirror below the horizon; and above it, the brightness of long ceiling lights along Z.
    Color mirroredGround = Color::Hex(0x30323A);
    float ceilingLights = 0;
    // Curved world: what lies beyond `bendStart` along Z moves by this much per square metre, sideways and up.
    Vec2 bend{0};
    float bendStart = 0;
};

// Gives its scene an atmosphere. The one enabled last holds.
class Environment : public Component {
public:
    explicit Environment(Atmosphere atmosphere = {}) : atmosphere(atmosphere) {}

    static Environment* current();

    Atmosphere atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nm
