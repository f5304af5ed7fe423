/*
 * Opens popups that the home screen does not lead to, fills them with demanding content and checks
 * their layout on a wide, a very wide and a nearly square screen. What a popup shows has to be
 * prepared before Check, which opens it by type alone.
 */
#include "core/data/race_figures.h"
#include "core/ui/car_looks.h"
#include "engine/platform/screen.h"
#include "meta/daily/pop_daily_quest.h"
#include "meta/events/ui_event_result.h"
#include "meta/meta_test.h"
#include "meta/notices/pop_rate_app.h"
#include "meta/rewards/pop_gift.h"
#include "meta/rewards/pop_level_up.h"
#include "meta/rewards/pop_rent_car.h"
#include "meta/rewards/pop_reward.h"
#include "meta/rewards/pop_unlock.h"
#include "meta/wheel/pop_reward_spin.h"
#include "support/set_up.h"

namespace nm {
namespace {

// What no tap on the home screen leads to.
class MetaLayout : public MetaTest {
protected:
    template <class T>
    void Check(float seconds) {
        UIManager::ShowPopup<T>();
        // Lets the popup finish opening, so the layout is judged at rest. The last size stays set
        // for the next popup.
        playtest->Wait(seconds);
        ASSERT_TRUE(UIManager::GetUI<T>()->isShow());
        for (const Size size : {Size{1280, 720}, Size{2400, 1080}, Size{1024, 768}}) {
            Screen::SetSize(size);
            Play("wait 0.05\nexpect-layout");
        }
    }
};

TEST_F(MetaLayout, HoldsOnThreeShapesOfScreen) {
    // Ten digits, close to the largest 32-bit int, test the widest amount.
    UIManager::GetUI<PopReward>()->PrepareShow(2'000'000'000, 0, 0, true);
    Check<PopReward>(1.5f);
    UIManager::GetUI<PopRewardSpin>()->PrepareShow("Spoiler 10", {}, GachaType::SPOILER);
    Check<PopRewardSpin>(1.5f);
    data().ClaimEXP(900, SetUpRight());
    Check<PopLevelUp>(4);
    for (const bool isCar : {true, false}) {
        UIManager::GetUI<PopUnlock>()->PrepareShow(isCar, CarPicture(Car(6)), 3, "POLICE CHASE");
        Check<PopUnlock>(2.5f);
        Check<PopRateApp>(1);
    }
    PopGift::Instance()->ShowItemReward(data().spoilerData.listSpoilers.back(), nullptr);
    Check<PopGift>(1);
    UIManager::GetUI<PopRentCar>()->GetCarInfor(&Car(23), ADTYPE::RentCarSuggestion);
    Check<PopRentCar>(1.7f);

    player().playerLevel.Set(6, SetUpRight());  // every kind of quest is open
    data().SelectDailyQuest();
    for (ItemDailyQuest& quest : data().dailyQuestData.listDailyQuests) quest.CanClaim = true;
    Check<PopDailyQuest>(1);

    data().canPlayEvent = false;
    player().lastLoseEvent.Set(Time::localNow() + TimeSpan::FromMinutes(3), SetUpRight());
    // Sixteen letters W make a very wide name. The time of 75.456 s reads 01:15.45, so hundredths
    // are cut off, not rounded up to 46.
    UIManager::OnPrepareCompleteEvent(true, {1, "WWWWWWWWWWWWWWWW", 75.456f, {}}, {2, "Rival", 80, {}}, 10);
    Check<UIEventResult>(2);
    Play("expect-text 01:15.45");
}

}  // namespace
}  // namespace nm
