#pragma once

#include "flow/ui_manager.h"
#include "playtest/screen_driver.h"
#include "services/ads/ads_controller.h"
#include "support/game_test.h"

namespace nm {

// The whole game at the home screen, with no interstitials in the way.
class MetaTest : public GameTest {
protected:
    void SetUp() override {
        LaunchToHome();
        player().removeAds = true;
    }

    static PlayerModel& player() { return data().player; }
    static CarModel& Car(int id) { return *data().carData.GetCar(id); }
    static bool IsUp(const std::string& screen) { return std::ranges::count(ShownScreens(), screen) > 0; }
    // As if such an ad had just paid, whoever asked for it.
    static void StrayReward(ADTYPE purpose) { TheAds().OnRewardComplete.Emit(purpose); }

    void WatchAdOf(const std::string& button) { Play("tap " + button + "\nawait RewardedAdScreen 5\nwait 3.5"); }
};

}  // namespace nm
