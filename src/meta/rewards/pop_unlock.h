#pragma once

#include <string>

#include "meta/common/meta_screen.h"

namespace nm {

// Announces a new car or mode at the end of a race, and then takes the player to where it can be used.
class PopUnlock : public MetaPopup {
public:
    PopUnlock();

    // Mode pictures count from 1: Endless, Dual, Police Chase.
    void PrepareShow(bool isUnlockCar, const Sprite& thumbCar, int indexSpriteMode, const std::string& nameMode);

    void OnClaimCar();
    void OnUnlockMode();

private:
    struct View {
        explicit View(GameObject& root);

        UIAnimPopup* contentAnim;
        GameObject *UnlockCar, *UnlockMode, *trail;
        Image *imageCar, *imageMode;
        Button* btnClaimCar;
        Text *nameMode, *nameModeBlur;
        UIAnimPopup *animTextUnlockMode1, *animTextUnlockMode2;
    };

    void ShowStart() override;
    void ShowCompleted() override;

    Sequence FlyModeIn();
    void PlaceMode(float progress);
    void LeaveTrail();
    Sequence CountDown();
    void ContinueInGarage(Action onArrival);

    View view{gameObject()};
    bool isUnlockCar = false;
};

}  // namespace nm
