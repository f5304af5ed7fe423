#pragma once

#include <string>

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

class AudioSource;
class FloatingNumbers;

// The points counter, and the fuss that is made of each near miss and destroyed car.
class UICombo : public UiComponent {
public:
    UICombo();

    RectTransform& counter() const;

    void StartGame(ModeOption mode, int targetPoint, ChallengeType type);
    // `combo` is its place in a run, from 1.
    void HitCombo(bool isNearMiss, int point, bool isLeft, int combo);
    // Lets the counter catch up.
    void OnUpdateUI();
    void AnimExtraTime(const std::string& seconds);

private:
    void Pop(Text& text, const std::string& value);
    void Chime(int combo);

    Image *leftGlow, *rightGlow;
    FloatingNumbers *leftWords, *rightWords;
    Amount* points;
    Text *targetText, *pointExtraTxt, *timeExtraTxt;
    AudioSource& chime;

    int currNumber = 0;
    int temNumber = 0;  // not yet shown
    double countsUntil = 0;
};

}  // namespace nm
