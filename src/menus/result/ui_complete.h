#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"
#include "menus/result/result_sheet.h"

namespace nm {

class ResultBoard;
class UIGiftBox;
enum class ADTYPE;
enum class ModeOption;

// The result of every race but an Event. The flow has booked it when it is prepared; it is shown later.
class UIComplete : public PopupBase {
public:
    UIComplete();

    void PrepareDataMission(const RaceFigures& race, const RaceRewards& rewards, bool forLose);
    void PrepareCompleteChallenge(const RaceFigures& race, const RaceRewards& rewards, ChallengeType challengeType,
                                  int target);
    void OnPrepareCompleteEndless(const RaceFigures& race, const RaceRewards& rewards);
    void OnPrepareCompleteSpecialLevel(const RaceFigures& race, const RaceRewards& rewards);
    // `isCrash`: it was given up on the fail screen.
    void OnPrepareCompleteDual(const RaceFigures& race, const RaceRewards& rewards, bool canWin, bool isCrash);

    void OnHomeClick();
    void OnNextClick();
    void OnScaleReward();

private:
    struct View {
        explicit View(GameObject& root);

        UIGiftBox* uIGiftBox;
        CanvasGroup* content;
        Text* titleTextAnim;
        UIScaleAnimBase* animTitle;
        ResultBoard* board;
        GameObject* buttons;
        LabelButton *BtnHome, *BtnReward, *BtnNext;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ShowCompleted() override;
    void HideStart() override;

    void OnPrepareShow(ModeOption mode, ResultSheet result);
    void OnShowComplete();
    void StampTitle();
    void OnStamped();
    void OnReward(ADTYPE reward);
    // False if the player has already chosen a way out.
    bool Leave();
    void ShowPayout(int gold);

    View view{gameObject()};
    ResultSheet sheet;
    ModeOption currentMode{};
    bool showGift = true;
    bool isTripled = false;
    bool isLeaving = false;
};

}  // namespace nm
