#pragma once

#include "engine/render/facing_renderer.h"

namespace nm {

// A stretch of road along its object's Z, centred on it, that has neither sun nor rain.
class Shelter : public Component {
public:
    explicit Shelter(float length) : length(length) {}

    // Null if the road has none.
    static const Shelter* Nearest(const PreciseVec3& point);
    bool Covers(const PreciseVec3& point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float length;
};

// Rain or snow around whichever camera draws. Every drop's place follows from the time, so nothing is simulated.
class Precipitation : public FacingRenderer {
public:
    struct Looks {
        int count;
        Vec3 fall;  // metres per second
        float flutter;
        float radius;
        float shutter;  // the seconds of its way past the camera that a drop is drawn long
        Color color;
    };

    explicit Precipitation(const Looks& looks);

private:
    void LateUpdate() override;
    void Build(const View& view, MeshData& quads) const override;

    Looks looks;
    PreciseVec3 lastCameraPosition{0};
    Vec3 cameraVelocity{0};
};

// The mist that every vehicle with a Wake throws up from a wet road.
class Spray : public FacingRenderer {
public:
    explicit Spray(Color color);

private:
    void LateUpdate() override;
    void Build(const View& view, MeshData& quads) const override;

    Color color;
};

// The sun's flare in the lens, which goes out in a tunnel.
class SunFlare : public Component {
public:
    SunFlare(const Vec3& towardsSun, Color color, float brightness);

private:
    void LateUpdate() override;

    LensFlare& flare;
    float brightness;
};

}  // namespace nm
