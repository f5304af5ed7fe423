#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/action.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"
#include "engine/scene/sequence.h"

namespace nm {

class Camera;
class Canvas;
class RectTransform;
class ScrollView;

namespace Helpers {

// The main camera, or null.
Camera* camera();
// Game time.
inline Wait GetWait(float time) {
    return WaitSeconds(time);
}
// The value of a decimal digit.
constexpr int ToInt(char digit) {
    return digit - '0';
}
// Runs the action at once, and ends a frame later.
Sequence ActionWrapper(Action action);

// Whether the first finger, or else the mouse, is on something that takes presses.
bool isOverUI();
// The point of the world that lies behind an element, that far from the camera (the main one if null).
Vec3 GetWorldPositionOfCanvasElement(const RectTransform& element, const Camera* camera = nullptr, float distance = 10);
// Where a point of the world is seen, counted from the canvas's middle.
Vec2 WorldToCanvas(const Canvas& canvas, const Vec3& worldPosition, const Camera* camera = nullptr);
// Scrolls it as near to the list's middle as the ends allow; at once in a hidden list.
void BringChildIntoView(const RectTransform& child, ScrollView& scrollRect, bool immediately = false,
                        float duration = 0.5f);

std::string FormatSeconds(float elapsed);            // 01:05.43
std::string FormatSecondsUI(float elapsed);          // 01:05
std::string FormatSecondsForProfile(float elapsed);  // 01h 02m 05s
// What is left of a wait, in whole hours: 26:03:04; past 99 hours, in days and hours: 12d 04:11:27. The seconds are
// rounded up, so that it reads 00:00:00 only once the wait is over.
std::string FormatTimeSpanToHour(TimeSpan left, std::string_view separator = ":");
std::string FormatDistance(float kilometres);      // 01.50km
std::string FormatHighSpeed(float timeHighSpeed);  // 2.2 sec

template <class T>
std::vector<T> Shuffle(std::vector<T> source) {
    Random::game().Shuffle(source);
    return source;
}

// That many different elements, or all of them if there are fewer.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& source, int count) {
    std::vector<T> picked = Shuffle(source);
    picked.erase(picked.begin() + std::clamp(count, 0, static_cast<int>(picked.size())), picked.end());
    return picked;
}

template <class T>
T PickRandom(const std::vector<T>& source) {
    if (source.empty()) throw std::out_of_range{"PickRandom: there are no elements"};
    return Random::game().Pick(source);
}

}  // namespace Helpers
}  // namespace nm
