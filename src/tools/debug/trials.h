#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/scene/component.h"
#include "engine/spline/bezier_spline.h"

// Components for trying things out. No scene of the game uses them.
namespace nm::Trials {

// Splits the first half of a spline in two, each part running away from the cut.
class Test : public Component {
public:
    BezierSpline spline;
    BezierSpline clone;

private:
    void Start() override;
};

// Puts a follower where it would be after a few seconds along a spline.
class Test2 : public Component {
public:
    BezierSpline spline;
    Ref<Transform> follower;
    float speed = 1;
    // Where it was put: 0 at the start of the spline, 1 at its end.
    double offset = 0;

private:
    void Start() override;
};

// On a tap, shows two texts in turn, and then flips a picture in from the right with a trail behind it.
class TestAnim : public Component {
public:
    TestAnim(Button& btnStart, UIAnimPopup& animText1, UIAnimPopup& animText2, Image& imageMode);

    float animDuration = 1;
    int numberOfFlip = 2;
    float startScale = 3;
    float endScale = 1;
    Vec2 originPosition{0};

    void StartAnim();

private:
    void OnEnable() override;
    void FlipIn();
    void LeaveTrace();

    UIAnimPopup& animText1;
    UIAnimPopup& animText2;
    Image& imageMode;
};

}  // namespace nm::Trials
