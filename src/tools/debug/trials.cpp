/*
 * Holds small trial components: two that work on Bezier splines when they start, and one that
 * plays a chain of popup and image animations. The spline trials share two helpers, which turn a
 * share of the chain into a point and a distance into a share.
 */
#include "tools/debug/trials.h"

#include "core/ui/ui_anim_popup.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace nm::Trials {
namespace {

constexpr float HeadStartSeconds = 3.4f;
constexpr float TraceAlpha = 0.5f;
constexpr float TraceSeconds = 0.5f;

// `share` runs 0..1 over the whole chain.
PreciseVec3 PointAlong(const BezierSpline& spline, double share) {
    if (spline.curveCount() == 0) return spline.points.front();
    const double scaled = share * spline.curveCount();
    // With 3 curves, a share of 0.5 gives 1.5, the middle of curve 1. A share of 1 gives 3, which
    // is held to curve 2 and read at its end.
    const int curve = std::min(FloorToInt(scaled), spline.curveCount() - 1);
    return spline.PointAt(curve, scaled - curve);
}

// Walks the chain in 1000 short straight pieces, taking each length off the distance. If 2 units
// remain when piece 250 is 8 long, the result is (250 + 0.25) / 1000. A distance beyond the end
// gives 1.
double ShareAtDistance(const BezierSpline& spline, double distance) {
    constexpr double Steps = 1000;
    for (double step = 0; step < Steps; ++step) {
        const double length = glm::distance(PointAlong(spline, step / Steps), PointAlong(spline, (step + 1) / Steps));
        if (length > distance) return (step + distance / length) / Steps;
        distance -= length;
    }
    return 1;
}

}  // namespace

void Test::Start() {
    const BezierSpline original = clone = spline;
    const size_t count = original.points.size();
    // Reads from the untouched copy, since the loop overwrites spline. With 4 points, i runs from
    // 0 to 7 and the share from 0 to 0.5: spline takes samples 3 down to 0, clone 4 up to 7.
    const auto sample = [&](size_t i) { return PointAlong(original, 0.5 * i / (2 * count - 1)); };
    for (size_t i = 0; i < count; ++i) {
        spline.points[i] = sample(count - 1 - i);
        clone.points[i] = sample(count + i);
    }
}

void Test2::Start() {
    offset = ShareAtDistance(spline, HeadStartSeconds * speed);
    if (follower) follower->SetPrecisePosition(PointAlong(spline, offset));
}

TestAnim::TestAnim(Button& btnStart, UIAnimPopup& animText1, UIAnimPopup& animText2, Image& imageMode)
    : animText1(animText1), animText2(animText2), imageMode(imageMode) {
    btnStart.onClick.Connect(*this, &TestAnim::StartAnim);
}

void TestAnim::OnEnable() {
    const Canvas* canvas = imageMode.gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    RectTransform& rect = imageMode.rectTransform();
    // Half of both widths together puts a centred image just past the right edge: a canvas of 1920
    // and an image of 400 at scale 2 give 1360.
    rect.SetAnchoredPosition({(canvas->size().x + rect.size().x * startScale) / 2, 0});
    imageMode.transform().SetLocalScale(startScale);
}

void TestAnim::StartAnim() {
    animText1.AnimIn([this] { animText2.AnimIn([this] { FlipIn(); }); });
}

void TestAnim::FlipIn() {
    const Vec3 turns{0, 360 * numberOfFlip, 0};
    Tweens::Scale(*this, imageMode.transform(), endScale, animDuration).SetEase(Ease::OutCubic);
    Tweens::LocalRotateBy(*this, imageMode.transform(), turns, animDuration).SetEase(Ease::OutCubic);
    Tweens::AnchoredMove(*this, imageMode.rectTransform(), originPosition, animDuration)
        .SetEase(Ease::OutCubic)
        .OnUpdate([this] { LeaveTrace(); });
}

void TestAnim::LeaveTrace() {
    GameObject& copy = imageMode.gameObject().Copy(*imageMode.gameObject().parent());
    // The copy takes the image's place among its siblings, which moves the image one up and keeps
    // the trace behind it.
    copy.SetSiblingIndex(imageMode.gameObject().siblingIndex());
    Image& trace = *copy.GetComponent<Image>();
    trace.SetAlpha(TraceAlpha);
    Tweens::Fade(trace, trace, 0, TraceSeconds).OnComplete([&copy] { copy.Destroy(); });
}

}  // namespace nm::Trials
