#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

// Makes tweens. The first argument is the owner, usually `*this`. Those that take a target run from the value that
// it has when they start. Deactivating an object does not stop its tweens.
namespace nm::Tweens {

// Hands `apply` the eased progress; `readStart` runs once before it.
Tween Progress(const Referable& owner, float duration, std::function<void(float)> apply, Action readStart = nullptr);
Tween Value(const Referable& owner, float from, float to, float duration, std::function<void(float)> apply);
Tween Delay(const Referable& owner, float seconds, Action action);
// An empty row of tweens: see Tween::Append.
Tween Timeline(const Referable& owner);

// Any property of a target, by its getter and setter.
template <class Target, class T, class Getter, class Setter>
Tween Property(const Referable& owner, Target& target, Getter get, Setter set, T to, float duration) {
    const auto from = std::make_shared<T>(to);
    const auto apply = [&target, set, from, to](float t) {
        std::invoke(set, target, t == 1 ? to : LerpUnclamped(*from, to, t));
    };
    return Progress(owner, duration, apply, [&target, get, from] { *from = std::invoke(get, target); })
        .SetTarget(target);
}

Tween Move(const Referable& owner, Transform& target, Vec3 to, float duration);
Tween LocalMove(const Referable& owner, Transform& target, Vec3 to, float duration);
Tween Scale(const Referable& owner, Transform& target, Vec3 to, float duration);
Tween Scale(const Referable& owner, Transform& target, float to, float duration);
// These two take the shortest way.
Tween Rotate(const Referable& owner, Transform& target, Quat to, float duration);
Tween LocalRotate(const Referable& owner, Transform& target, Vec3 toAngles, float duration);
// Turns by the angles in full, beyond 360 too.
Tween LocalRotateBy(const Referable& owner, Transform& target, Vec3 angles, float duration);

// These swing about the starting value, ever less, and end on it.
Tween PunchScale(const Referable& owner, Transform& target, Vec3 punch, float duration, int swings = 3);
Tween PunchRotation(const Referable& owner, Transform& target, Vec3 angles, float duration, int swings = 3);
Tween ShakePosition(const Referable& owner, Transform& target, Vec3 strength, float duration, float frequency = 20);

template <class Target>
Tween AnchoredMove(const Referable& owner, Target& target, Vec2 to, float duration) {
    return Property(owner, target, &Target::anchoredPosition, &Target::SetAnchoredPosition, to, duration);
}

template <class Target>
Tween Tint(const Referable& owner, Target& target, Color to, float duration) {
    return Property(owner, target, &Target::color, &Target::SetColor, to, duration);
}

template <class Target>
Tween Fade(const Referable& owner, Target& target, float to, float duration) {
    return Property(owner, target, &Target::alpha, &Target::SetAlpha, to, duration);
}

template <class Target>
Tween Fill(const Referable& owner, Target& target, float to, float duration) {
    return Property(owner, target, &Target::fill, &Target::SetFill, to, duration);
}

template <class Target>
Tween Volume(const Referable& owner, Target& target, float to, float duration) {
    return Property(owner, target, &Target::volume, &Target::SetVolume, to, duration);
}

// Every tween with that target, or that id.
void Kill(const Referable& target);
void Kill(std::string_view id);
void Complete(const Referable& target, Callbacks callbacks = Callbacks::Run);
void Complete(std::string_view id, Callbacks callbacks = Callbacks::Run);
bool IsTweening(const Referable& target);
void KillOwnedBy(const Referable& owner);

// For the engine.
void AdvanceFrame();
void AdvanceStep();
void Sweep();
void KillAll();

}  // namespace nm::Tweens
