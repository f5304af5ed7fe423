#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class ItemInforAIPlayer;

// Covers the start-up, every change of scene and the wait for an app-open ad. Before a race against a rival it shows
// the two racers. Whoever shows it hides it; only at the start-up does its bar decide anything.
class UILoading : public PopupBase {
public:
    UILoading();

    void UseLoadingEvent(bool isUse);
    // Ends the search for a rival.
    void FakePvp();

private:
    struct View {
        explicit View(GameObject& root);

        GameObject *ContentNormal, *ContentForDual;
        Bar* imgFill;
        Text *textFill, *txtTip;

        ItemInforAIPlayer *inforPlayer, *InforAIPlayer;
        GameObject *searching, *fakeLoading, *imageVS;
        Text *txtDistance, *txtInforWay;
        Image* imageInforWay;

    private:
        void AddNormal(GameObject& root);
        void AddVersus(GameObject& root);
    };

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void ShowStart() override;
    void ShowCompleted() override;

    void OnFirstAdsLoaded();
    void FinishStartUp();
    void ShowOpenAd();
    void CancelLoadAd();
    void DrawBar();
    void AdvanceTip();
    void FillVersus();
    Sequence Spin();

    View view{gameObject()};
    std::vector<std::string> lstTip;
    size_t currentTip = 0;
    float currentTime = 0;  // since the tip changed

    bool timerLoad = true;      // this is still the start-up
    bool waitsForAds = true;    // until then the bar only creeps
    float currentTimeLoad = 0;  // the bar, in units
    bool useLoadingEvent = false;
    RunningSequence spinner;
};

}  // namespace nm
