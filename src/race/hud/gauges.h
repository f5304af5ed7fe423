#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

// The HUD's read-outs of time, speed and progress.
namespace nm {

class Animator;
class AudioSource;

// The clock. It turns yellow, throbs and ticks in the last seconds of a limit.
class RaceTimer : public UiComponent {
public:
    RaceTimer();

    void SetTime(float seconds, bool countsDown);
    // Stops the warning until the next SetTime.
    void Silence() { SetWarning(false); }

private:
    void OnDisable() override { Silence(); }
    void SetWarning(bool warn);

    Image* clockImage;
    Text* timerText;
    Animator& timerAnim;
    AudioSource& tiktak;
    bool warns = false;
};

// The speed, inside a dial of the revs.
class Speedometer : public UiComponent {
public:
    Speedometer();

    void SetSpeed(const std::string& text);
    // `value` is as VehicleAudio::simulatedGearRatio.
    void SetRevs(float value, int gear);

private:
    Arc* revs;
    RectTransform* needleSpeedometer;
    Text *speedText, *gearText;
};

// Slides in from the edge for as long as something lasts, and shows for how long it has.
class StreakBanner : public UiComponent {
public:
    StreakBanner(std::string title, Color color);

    // Ignored while it slides; the race asks again in every frame.
    void Show(bool isShow);
    void SetTime(float seconds);

private:
    UIAnimCustom* anim;
    Text* time;
    bool shown = false;
    bool sliding = false;
};

// The way to the finish, with a Mission's checkpoints or the rival's place on it. Shares run from 0 to 1.
class ProgressStrip : public UiComponent {
public:
    ProgressStrip();

    void SetProgress(float share);
    void AddStage(float share);
    void ShowRival(const Sprite& avatar);
    void SetRivalProgress(float share);

private:
    Bar *progressSlider, *aiProgressSlider;
    RectTransform* stageGroup;
    Image* aiHandleSliderThumb;
    Text* progressText;
};

// The gold that the distance has earned.
class RewardCounter : public UiComponent {
public:
    RewardCounter();

    // The look of an Endless run, whose whole point it is.
    void SetGolden(bool golden);
    void Set(const std::string& text, bool doubled);

private:
    Amount* value;
    UIAnimBase* X2GoldBonus;
    Animator* goldBonusDistanceAnim;
    bool isUseScale = false;
};

}  // namespace nm
