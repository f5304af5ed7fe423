/*
 * Converts between world and canvas positions, and turns times and distances into text. Both
 * position functions fall back to the main camera and answer zero if there is none. The clock
 * formats share one count of whole hundredths, so that the seconds and the fraction after them
 * always agree.
 */
#include "core/ui/helpers.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"

namespace nm::Helpers {
namespace {

std::string TwoDigits(int value) {
    return FormatNumber(value, "00");
}

// Cut and not rounded: 65.5 seconds give 6550, read as 01:05 and 50. Truncating first turns a tiny
// negative time into 0, where flooring alone would give -1.
int Hundredths(float seconds) {
    return FloorToInt(std::trunc(seconds * 100));
}

}  // namespace

Camera* camera() {
    return Camera::main();
}

Sequence ActionWrapper(Action action) {
    Call(action);
    co_await NextFrame();
}

bool isOverUI() {
    return static_cast<bool>(HitTestUi(Input::touches().empty() ? Input::pointer() : Input::touches()[0].position));
}

Vec3 GetWorldPositionOfCanvasElement(const RectTransform& element, const Camera* camera, float distance) {
    if (!camera) camera = Camera::main();
    const Canvas* canvas = element.gameObject().GetComponentInParent<Canvas>();
    if (!camera || !canvas) return Vec3{0};
    // Dividing by the canvas's size and adding a half turns a position counted from the middle
    // into a viewport one: x = 480 on a width of 1920 gives 0.75. WorldToCanvas does the reverse.
    return camera->ViewportToWorld({element.canvasPosition() / canvas->size() + 0.5f, distance});
}

Vec2 WorldToCanvas(const Canvas& canvas, const Vec3& worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::main();
    return camera ? (Vec2{camera->WorldToViewport(worldPosition)} - 0.5f) * canvas.size() : Vec2{0};
}

void BringChildIntoView(const RectTransform& child, ScrollView& scrollRect, bool immediately, float duration) {
    scrollRect.CenterOn(child, immediately || !scrollRect.gameObject().activeInHierarchy() ? 0 : duration);
}

std::string FormatSeconds(float elapsed) {
    return FormatSecondsUI(elapsed) + "." + TwoDigits(Hundredths(elapsed) % 100);
}

// Minutes do not roll over into hours: 3725 seconds read 62:05.
std::string FormatSecondsUI(float elapsed) {
    const int seconds = Hundredths(elapsed) / 100;
    return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

std::string FormatSecondsForProfile(float elapsed) {
    const int seconds = FloorToInt(elapsed);
    return fmt::format("{}h {}m {}s", TwoDigits(seconds / 3600), TwoDigits(seconds % 3600 / 60),
                       TwoDigits(seconds % 60));
}

std::string FormatTimeSpanToHour(TimeSpan left, std::string_view separator) {
    constexpr int64_t Second = TimeSpan::TicksPerSecond;
    // Adding a tick less than a second before dividing rounds up: 0.2 seconds left count as 1. A
    // wait that is past counts as 0.
    const int64_t seconds = std::max<int64_t>((left.ticks + Second - 1) / Second, 0);
    constexpr int64_t MostHours = 99;  // more would not read at a glance
    const auto part = [](int64_t value) { return TwoDigits(static_cast<int>(value)); };
    const int64_t hours = seconds / 3600;
    // 99 hours stay as they are; 100 become "4d " followed by 04.
    const std::string days = hours > MostHours ? fmt::format("{}d ", hours / 24) : "";
    return fmt::format("{1}{2}{0}{3}{0}{4}", separator, days, part(hours > MostHours ? hours % 24 : hours),
                       part(seconds / 60 % 60), part(seconds % 60));
}

std::string FormatDistance(float kilometres) {
    return FormatNumber(kilometres, "00.00") + "km";
}

std::string FormatHighSpeed(float timeHighSpeed) {
    // Rounds to a tenth: 2.24 becomes 22, then 2.2.
    return ToText(static_cast<float>(RoundToInt(timeHighSpeed * 10.0)) / 10) + " sec";
}

}  // namespace nm::Helpers
