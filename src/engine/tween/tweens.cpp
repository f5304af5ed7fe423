/*
 * Owns the tweens in one list, makes them and moves them on. The makers all come down to Progress,
 * which adds a TweenState and returns a handle; Property and FromStart add a target and a start
 * value that is read later. AdvanceFrame and AdvanceStep add to the elapsed time and seek, and
 * Sweep frees what has died.
 */
#include "engine/tween/tweens.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/tween/tween_state.h"

namespace nm::Tweens {
namespace {

// Held by pointer, so that a TweenState stays in place when a callback makes the list grow while
// Advance is using it.
std::vector<std::unique_ptr<TweenState>> tweens;

// Collects handles first and leaves the acting to the caller, because a callback run by Complete
// may add to the list and upset a loop over it. A handle whose tween has died in the meantime does
// nothing.
template <class Predicate>
std::vector<Tween> Matching(Predicate matches) {
    std::vector<Tween> found;
    for (const auto& tween : tweens) {
        if (tween->alive() && matches(*tween)) found.emplace_back(tween->refId());
    }
    return found;
}

std::vector<Tween> Targeting(const Referable& target) {
    return Matching([&](const TweenState& tween) { return tween.target && tween.target->get() == &target; });
}

std::vector<Tween> Named(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty search would otherwise match them all.
    return Matching([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

void Advance(bool inStep) {
    // By index: a callback may make tweens, which start with the next round.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        // Parts are sought by their timeline and would be driven twice if they advanced here.
        // Tweens on the Step clock move in AdvanceStep, those on the other two clocks in
        // AdvanceFrame.
        if (tween.timeline || inStep != (tween.clock == TweenClock::Step)) continue;
        const float delta = tween.clock == TweenClock::Unscaled ? Time::unscaledDelta() : Time::delta();
        // While its clock stands still a tween is not sought at all, so its update callback does
        // not run either.
        if (delta > 0) tween.Seek(tween.elapsed += delta, Callbacks::Run);
    }
}

// A tween of a transform that poses it from its value at the start and the progress.
template <class Getter, class Pose>
Tween FromStart(const Referable& owner, Transform& target, float duration, Getter get, Pose pose) {
    // Both lambdas share this value, so the pose sees what readStart stores when the tween starts.
    const auto start = std::make_shared<std::remove_cvref_t<decltype((target.*get)())>>();
    const auto readStart = [&target, get, start] { *start = (target.*get)(); };
    return Progress(
               owner, duration, [start, pose](float t) { pose(*start, t); }, readStart)
        .SetTarget(target);
}

float Swing(float t, int swings) {
    // A sine of `swings` half waves that fades evenly. With 3 swings, t = 0.5 gives -1 * 0.5 =
    // -0.5, and at t = 1 the factor is 0, which brings the target back to its start.
    return std::sin(t * Pi * swings) * (1 - t);
}

}  // namespace

Tween Progress(const Referable& owner, float duration, std::function<void(float)> apply, Action readStart) {
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner = owner;
    // A negative duration becomes 0, and Seek finishes such a tween as soon as its delay is over.
    tween.duration = std::max(duration, 0.f);
    tween.apply = std::move(apply);
    tween.readStart = std::move(readStart);
    return Tween{tween.refId()};
}

Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> apply) {
    // The end value is handed over as it is, free of rounding. In between it is not clamped, since
    // Back and Elastic go beyond the range from 0 to 1.
    return Progress(owner, duration, [=](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

Tween Delay(const Referable& owner, float seconds, Action action) {
    // The action takes the completion slot, so calling OnComplete on the returned handle replaces
    // it.
    return Progress(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween Timeline(const Referable& owner) {
    // PoseCycle multiplies eased progress by the duration to get the time for the parts, so any
    // other ease would warp their timing. The duration starts at 0 and grows with each insertion
    // that reaches past it.
    return Progress(owner, 0, nullptr).SetEase(Ease::Linear);
}

Tween Move(const Referable& owner, Transform& target, Vec3 to, float duration) {
    return Property(owner, target, &Transform::position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(const Referable& owner, Transform& target, Vec3 to, float duration) {
    return Property(owner, target, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Scale(const Referable& owner, Transform& target, Vec3 to, float duration) {
    const auto set = [](Transform& transform, const Vec3& scale) { transform.SetLocalScale(scale); };
    return Property(owner, target, &Transform::localScale, set, to, duration);
}

Tween Scale(const Referable& owner, Transform& target, float to, float duration) {
    return Scale(owner, target, Vec3{to}, duration);
}

Tween Rotate(const Referable& owner, Transform& target, Quat to, float duration) {
    return FromStart(owner, target, duration, &Transform::rotation,
                     [&target, to](const Quat& from, float t) { target.SetRotation(glm::slerp(from, to, t)); });
}

Tween LocalRotate(const Referable& owner, Transform& target, Vec3 toAngles, float duration) {
    return FromStart(owner, target, duration, &Transform::localRotation,
                     [&target, toAngles](const Quat& from, float t) {
                         target.SetLocalRotation(glm::slerp(from, Euler(toAngles), t));
                     });
}

Tween LocalRotateBy(const Referable& owner, Transform& target, Vec3 angles, float duration) {
    return FromStart(owner, target, duration, &Transform::localRotation, [&target, angles](const Quat& from, float t) {
        // Scales the angles and does not blend two rotations: for 720 degrees, progress 0.5 is one
        // whole turn, whereas a slerp would find start and end alike and stand still.
        target.SetLocalRotation(from * Euler(angles * t));
    });
}

Tween PunchScale(const Referable& owner, Transform& target, Vec3 punch, float duration, int swings) {
    const auto pose = [=, &target](const Vec3& from, float t) {
        target.SetLocalScale(from + punch * Swing(t, swings));
    };
    // Replaces the default out-quad, which would crowd the swings towards the beginning.
    return FromStart(owner, target, duration, &Transform::localScale, pose).SetEase(Ease::Linear);
}

Tween PunchRotation(const Referable& owner, Transform& target, Vec3 angles, float duration, int swings) {
    const auto pose = [=, &target](const Quat& from, float t) {
        target.SetLocalRotation(from * Euler(angles * Swing(t, swings)));
    };
    return FromStart(owner, target, duration, &Transform::localRotation, pose).SetEase(Ease::Linear);
}

Tween ShakePosition(const Referable& owner, Transform& target, Vec3 strength, float duration, float frequency) {
    // Each shake reads the noise from a random place, so that shakes begun together differ.
    const float phase = Random::looks().Range(0.f, 1000.f);
    const auto pose = [=, &target](const Vec3& from, float t) {
        const float x = phase + t * duration * frequency;
        // The three rows of noise let the axes move apart from each other, and the last factor
        // fades the shake to nothing at t = 1.
        target.SetLocalPosition(from + strength * Vec3{Noise(x, 0), Noise(x, 10), Noise(x, 20)} * (1 - t));
    };
    return FromStart(owner, target, duration, &Transform::localPosition, pose).SetEase(Ease::Linear);
}

void Kill(const Referable& target) {
    for (const Tween tween : Targeting(target)) tween.Kill();
}

void Kill(std::string_view id) {
    for (const Tween tween : Named(id)) tween.Kill();
}

void Complete(const Referable& target, Callbacks callbacks) {
    for (const Tween tween : Targeting(target)) tween.Complete(callbacks);
}

void Complete(std::string_view id, Callbacks callbacks) {
    for (const Tween tween : Named(id)) tween.Complete(callbacks);
}

bool IsTweening(const Referable& target) {
    return !Targeting(target).empty();
}

void KillOwnedBy(const Referable& owner) {
    for (const Tween tween : Matching([&](const TweenState& each) { return each.owner.get() == &owner; })) tween.Kill();
}

void AdvanceFrame() {
    Advance(false);
}

void AdvanceStep() {
    Advance(true);
}

// Belongs between rounds and not in a tween's callback, since Advance relies on the list not
// shrinking while it runs.
void Sweep() {
    // Judged first and freed after: a part asks its timeline whether it lives.
    for (const auto& tween : tweens) tween->ended = !tween->alive();
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
}

// Frees everything at once without completion callbacks. As with Sweep, no round may be under way.
void KillAll() {
    tweens.clear();
}

}  // namespace nm::Tweens
