/*
 * Plays the legs of the fly-through in list order, over and over, until it is stopped. For each
 * leg the camera's object is switched off, the target jumps to the start and the camera comes back
 * on, then two tweens carry the target to the end. StartCutScene first clears what an earlier run
 * left behind.
 */
#include "garage/showroom/cut_scene_manager.h"

#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float CutTime = 0.05f;  // seconds

}  // namespace

void CutSceneManager::StartCutScene() {
    // The last leg of an earlier fly-through may still be under way.
    moveTween.Kill();
    rotateTween.Kill();
    targetPoint.SetPosition(Vec3{0});
    StopCutScene();
    currentCutScene = StartSequence(PlayAll());
}

Sequence CutSceneManager::PlayAll() {
    while (true) {
        // Without this wait an empty list would keep the outer loop spinning within a single
        // frame.
        if (listCutScenePaths.empty()) co_await NextFrame();
        for (size_t i = 0; i < listCutScenePaths.size(); ++i) co_await Play(listCutScenePaths[i]);
    }
}

Sequence CutSceneManager::Play(const CutScenePath* path) {
    cameraFlyThrough.SetActive(false);
    co_await WaitSeconds(CutTime);
    targetPoint.SetPosition(path->startPoint.position());
    targetPoint.SetRotation(path->startPoint.rotation());
    cameraFlyThrough.SetActive(true);
    if (!path->endPoint) {
        // A leg without an end holds its start for one physics step, then gives way to the next.
        co_await WaitFixedUpdate();
        co_return;
    }
    moveTween = Tweens::Move(*this, targetPoint, path->endPoint->position(), path->time);
    rotateTween = Tweens::Rotate(*this, targetPoint, path->endPoint->rotation(), path->time);
    for (const Tween& tween : {moveTween, rotateTween}) tween.SetEase(Ease::Linear).SetClock(TweenClock::Step);
    while (moveTween.playing()) co_await NextFrame();
}

}  // namespace nm
