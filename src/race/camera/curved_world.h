#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// Bends the world away from the camera with distance, by way of the scene's atmosphere. It is flat until told
// otherwise.
class CurvedWorld : public Singleton<CurvedWorld> {
public:
    float CurvatureScaleUnit = 1000;

    // Metres sideways and up for each square metre of depth beyond Distance.
    Vec2 curvature() const { return curvature_; }
    float Distance() const { return distance; }
    bool useCurved() const { return useCurved_; }

    // In the units of SetCurvedValue, which are those above times CurvatureScaleUnit.
    Vec2 GetOldValue() const { return Curvature; }
    void SetCurvedValue(Vec2 value);
    void SetDistanceValue(float metres);
    // Switching it off also flattens it.
    void UseCurvedWorld(bool use);

private:
    void Apply() const;

    Vec2 Curvature{0};
    Vec2 curvature_{0};
    float distance = 100;        // metres
    float shaderDistance = 100;  // which has no lower limit
    bool useCurved_ = true;
};

// Keeps an object that the shaders do not bend on the bent world.
class CurvedTransform : public Component {
private:
    void Start() override { originalPos = transform().localPosition(); }
    void Update() override;

    Vec3 originalPos{0};
};

}  // namespace nm
