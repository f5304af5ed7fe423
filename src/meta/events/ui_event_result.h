/*
 * Declares the result screen of an event race, whose parts sit in View and whose control runs from
 * PrepareDataEvent through the show callbacks to the three buttons.
 */
#pragma once

#include "meta/common/meta_screen.h"

namespace nm {

class UILoseEventListener;
class UIPlayerResultItem;
struct PlayerResultStats;

// Closes an Event race: the cup, the two racers' times, and the ways on.
class UIEventResult : public MetaScreen {
public:
    UIEventResult();

    void PrepareDataEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer, int level);

    void OnRaceClick();
    void OnBackClick();
    void OnSkipClick();

private:
    struct View {
        explicit View(GameObject& root);

        GameObject *contentTransform, *shine;
        Text *title, *eventLevelText;
        Image* dualCupImage;
        UIScaleAnimBase *cupAnim, *titleAnim;
        UIPlayerResultItem *firstPlayer, *secondPlayer;
        UILoseEventListener* loseEventListener;
        Button* backBtn;
    };

    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;
    void OnReward(ADTYPE purpose) override;

    Sequence AnimFunc();
    Sequence Stamp(UIScaleAnimBase* element, float shakeSeconds);

    // Built by its initializer before the constructor's body, which already connects to the
    // buttons in it.
    View view{gameObject()};
    // Kept from PrepareDataEvent for AnimFunc, which runs later.
    bool canWin = false;
};

}  // namespace nm
