#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"
#include "menus/result/result_sheet.h"

namespace nm {

class ResultBoard;
class UIGiftBox;
enum class ADTYPE;
enum class ModeOption;

// The result of every race but an Event. Preparing it books the result at once; it is shown later.
class UIComplete : public PopupBase {
public:
    static constexpr int scaleAdsValue = 3;

    UIComplete();

    void PrepareDataMission(const RaceFigures& race, int level, bool forLose);
    void PrepareCompleteChallenge(const RaceFigures& race, int level, ChallengeType challengeType, int target);
    void OnPrepareCompleteEndless(const RaceFigures& race);
    void OnPrepareCompleteSpeacialLevel(const RaceFigures& race);
    // `isCrash`: it was given up on the fail screen.
    void OnPrepareCompleteDual(const RaceFigures& race, bool canWin, int level, bool isCrash);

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
