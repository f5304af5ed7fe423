#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace nm {

// The two banners across the road: a Challenge's goal before the start, and the verdict after the finish. Each shows
// itself, and leaves after `duration` seconds.
class ChallengeInfor : public UiComponent {
public:
    // The goal flies to these as its banner leaves.
    ChallengeInfor(RectTransform& timeTarget, RectTransform& pointTarget);

    void SetTargetText(ChallengeType type, float targetPoint, float targetSecond, float duration);
    void SetCompleteText(ModeOption mode, bool isComplete, float duration);
    // The race paints ahead both verdicts that a race of that mode may end with.
    void RehearseVerdicts(ModeOption mode);
    // Once the race is decided and no longer runs: the verdict is painted ahead at the size it comes in at too.
    void RehearseVerdict(ModeOption mode, bool isComplete);

private:
    void DressVerdict(ModeOption mode, bool isComplete);
    void Open(bool withGoal, float duration, Action onLeaving);
    void Pulse(RectTransform& target);

    RectTransform &timeTarget, &pointTarget;
    UIAnimPopup* contentAnim;
    Panel *challengeObject, *completeObject;
    Image *iconForChallenge, *clockIcon;
    Text *challengeText, *completeText;
    ParticleLockAt *timeParticle, *pointParticle;
    Tween leaving;
};

}  // namespace nm
