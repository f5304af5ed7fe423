#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nm {

// One leg of the fly-through.
class CutScenePath : public Component {
public:
    explicit CutScenePath(Transform& startPoint) : startPoint(startPoint) {}

    Transform& startPoint;
    Transform* endPoint = nullptr;
    float time = 5;
};

// Carries the fly-through's camera along its legs, round and round, with a cut between them.
class CutSceneManager : public Component {
public:
    CutSceneManager(GameObject& cameraFlyThrough, Transform& targetPoint)
        : cameraFlyThrough(cameraFlyThrough), targetPoint(targetPoint) {}

    void StartCutScene();
    void StopCutScene() { currentCutScene.Stop(); }

    std::vector<const CutScenePath*> listCutScenePaths;

private:
    Sequence PlayAll();
    Sequence Play(const CutScenePath* path);

    GameObject& cameraFlyThrough;
    Transform& targetPoint;
    RunningSequence currentCutScene;
    Tween moveTween;
    Tween rotateTween;
};

}  // namespace nm
