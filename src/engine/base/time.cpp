/*
 * Keeps one set of clocks that moves once per frame, and cuts the scaled time into physics steps
 * of fixed length. BeginFrame adds the frame's time to the clocks and to the unsimulated
 * remainder; BeginStep then takes one step at a time from that remainder until it returns false.
 * Between BeginStep and EndStep, delta and now answer for the step instead of the frame.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace nm {
namespace {

// A longer stall is dropped, not caught up.
constexpr float LongestFrame = 0.1f;
constexpr float ShortestStep = 0.0001f;

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int64_t frame = 0;
    float scale = 1;
    float step = Time::NormalStep;
    double unsimulated = 0;
    bool inStep = false;
    std::optional<DateTime> virtualStart;
    TimeSpan wallShift;
} state;

}  // namespace

float Time::delta() {
    return state.inStep ? state.step : state.delta;
}

float Time::unscaledDelta() {
    return state.unscaledDelta;
}

double Time::now() {
    // Steps trail the frame. With now at 1.00, 0.05 unsimulated and steps of 0.02, the first step
    // leaves 0.03 and sees 0.97; the second sees 0.99.
    return state.inStep ? state.now - state.unsimulated : state.now;
}

double Time::unscaledNow() {
    return state.unscaledNow;
}

int64_t Time::frame() {
    return state.frame;
}

float Time::scale() {
    return state.scale;
}

void Time::SetScale(float scale) {
    state.scale = std::max(scale, 0.f);
}

float Time::fixedDelta() {
    return state.step;
}

void Time::SetFixedDelta(float seconds) {
    // A step of zero would never use up the remainder, so BeginStep would keep returning true.
    // During a step the remainder is not rescaled, because now() is computed from it and would
    // jump.
    const float step = std::max(seconds, ShortestStep);
    // Keeping the fraction keeps interpolated poses still across the change.
    if (!state.inStep) state.unsimulated *= step / state.step;
    state.step = step;
}

float Time::stepFraction() {
    return std::min(static_cast<float>(state.unsimulated / state.step), 1.f);
}

DateTime Time::utcNow() {
    if (state.virtualStart) return *state.virtualStart + TimeSpan::FromSeconds(state.unscaledNow) + state.wallShift;
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count()) + state.wallShift;
}

DateTime Time::localNow() {
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    // With a virtual start `local` stays zeroed, so its offset is 0 and local time equals UTC.
    if (!state.virtualStart) localtime_r(&now, &local);
    return {(utcNow() + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff))).ticks, DateTime::Kind::Local};
}

void Time::ShiftWallClock(TimeSpan span) {
    state.wallShift = state.wallShift + span;
}

void Time::Reset(std::optional<DateTime> virtualStart) {
    state = {};
    if (virtualStart) state.virtualStart = DateTime{virtualStart->ticks, DateTime::Kind::Utc};
}

void Time::BeginFrame(float elapsed) {
    ++state.frame;
    // A stall of 0.5 s counts as 0.1 s in every clock fed here, the virtual wall clock included.
    state.unscaledDelta = std::min(elapsed, LongestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    state.unsimulated += state.delta;
}

void Time::Sleep(float elapsed) {
    // The system clock advances by itself in the background; the virtual one follows the frames
    // and has to be pushed.
    if (state.virtualStart) ShiftWallClock(TimeSpan::FromSeconds(elapsed));
}

bool Time::BeginStep() {
    if (state.unsimulated < state.step) return false;
    state.unsimulated -= state.step;
    state.inStep = true;
    return true;
}

void Time::EndStep() {
    state.inStep = false;
}

}  // namespace nm
