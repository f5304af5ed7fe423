#pragma once

#include "engine/base/action.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_component.h"

// Components that move one element of a screen to and from its resting place, on unscaled time.
namespace nm {

// What they share: the way in. Disabling one completes its movement.
class UIAnimEntrance : public UiComponent {
public:
    bool playonEnable = false;
    Ease easeIn = Ease::Linear;
    float timeIn = 0.5f;
    Vec2 offsetIn{1, 1};
    float delayIn = 0;

    // Puts it where the way in starts.
    void PreAnimIn();
    void AnimIn(Action onComplete = nullptr);

protected:
    UIAnimEntrance() : originPos(transform().localPosition()) {}

    void OnEnable() override;
    void OnDisable() override;
    // For a value from 0 (away) to 1 (at rest), which an ease may overshoot.
    virtual void SetPresence(float value) { transform().SetLocalScale(value); }
    virtual void _OnShowCompleted() {}
    void Place(Vec2 position) { transform().SetLocalPosition({position, 0}); }

    const Vec2 originPos;
};

// Slides and grows in, and slides and shrinks out.
class UIAnimBase : public UIAnimEntrance {
public:
    Ease easeOut = Ease::Linear;
    float timeOut = 0.5f;
    Vec2 offsetOut{1, 1};
    float delayOut = 0;

    void Show(Action onComplete = nullptr);
    // Ends with the object switched off.
    void Hide(Action onComplete = nullptr);

protected:
    virtual void _OnHideCompleted() {}
};

// Only slides.
class UIAnimCustom : public UIAnimBase {
private:
    void SetPresence(float) override {}
};

// Drops in from large, like a stamp.
class UIScaleAnimBase : public UIAnimEntrance {
public:
    UIScaleAnimBase() {
        easeIn = Ease::InElastic;
        timeIn = 0.2f;
    }

    float startScale = 10;

private:
    void SetPresence(float value) override { transform().SetLocalScale(Lerp(startScale, 1, value)); }
};

// Leaves the way it came, and stays active.
class UIAnimContent : public UIAnimEntrance {
public:
    // Without it, the element is unseen until it has arrived.
    bool useFade = true;

    void AnimOut(Action onHideComplete = nullptr);

private:
    void SetPresence(float value) override { transform().SetLocalScale(useFade || value == 1 ? value : 0); }
};

}  // namespace nm
