#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

enum class ADTYPE;

// After a crash or a time-up: offers to go on for an ad or for gems, and gives the race up when its countdown ends.
class UILose : public PopupBase {
public:
    static constexpr float TimeCountDown = 9;

    UILose();

    // With `reviveFree`, the ad button needs no ad after a crash.
    void SetLostType(LoseType loseType, ModeOption mode, bool reviveFree);

    void OnRewardByGem();
    void WatchAds();
    void OnShop();
    void HideBuyFail();
    void BackToHome();

private:
    struct View {
        explicit View(GameObject& root);

        PopupFrame* frame;
        Text *txtComment, *txtTimeCountDown;
        Image* picture;
        Arc* progressCountDown;
        LabelButton *btnAds, *btnGem;
        Amount* priceGem;
        NotEnoughPanel* BuyFail;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;

    bool isCrash() const { return currentLoseType == LoseType::Crash; }
    ADTYPE currentType() const;
    Sequence CountDown();
    void StartCountDown();
    void ShowBuyFail();
    void OnReward(ADTYPE reward);
    void OnAdUnpaid();
    // False if the player has already gone on or given up.
    bool Decide();
    void GoOn();
    void EndRace();

    View view{gameObject()};
    LoseType currentLoseType = LoseType::Crash;
    ModeOption currentMode = ModeOption::Mission;
    bool reviveFree = false;
    bool isDecided = false;
    bool waitsForAd = false;  // for the ad of the ad button
    float time = TimeCountDown;
    RunningSequence countDown;
};

}  // namespace nm
