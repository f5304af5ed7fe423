#pragma once

#include <vector>

#include "meta/common/meta_screen.h"

namespace nm {

struct CarModel;

// Offers a car for a few races in return for an ad, and goes away by itself if the player does not answer.
class PopRentCar : public MetaPopup {
public:
    PopRentCar();

    // Fills the offer; the caller then shows it. The purpose is RentCarGarage or RentCarSuggestion.
    void GetCarInfor(CarModel* car, ADTYPE rewardType);

    void OnRentClick();
    void OnBackClick();
    void OnClose() override { OnBackClick(); }

private:
    struct View {
        explicit View(GameObject& root);

        PopupFrame* frame;
        Image* carThumb;
        Text *carName, *carSpeed, *carTime, *countText;
        Arc* countImage;
        UIAnimBase* countAnim;
        std::vector<UIAnimBase*> listAnim;
        Button *rentButton, *backButton;
    };

    void ShowCompleted() override;
    void OnReward(ADTYPE purpose) override;
    Sequence CountDown();
    void StopCountDown();
    void Grant();

    View view{gameObject()};
    CarModel* currentCar = nullptr;
    ADTYPE currentAdsType;
    bool isActive = false;  // the offer can still be answered
    RunningSequence countDown;
};

}  // namespace nm
