/*
 * Takes screenshots of popups and result screens in the real game. Each sheet starts the game,
 * runs the same playtest commands to reach a quiet home screen, calls one of the Show functions to
 * set up data and open its popup, waits, and takes the picture. The Show functions count on that
 * order, as they work on the loaded data and the live UI manager.
 */
#include "app/game.h"
#include "core/data/data_manager.h"
#include "core/data/race_figures.h"
#include "core/ui/car_looks.h"
#include "flow/ui_manager.h"
#include "menus/top_bar/ui_top_bar.h"
#include "meta/events/ui_event_result.h"
#include "meta/notices/pop_rate_app.h"
#include "meta/rewards/pop_gift.h"
#include "meta/rewards/pop_rent_car.h"
#include "meta/rewards/pop_unlock.h"
#include "playtest/commands.h"
#include "services/ads/ad_names.h"
#include "shots/sheets.h"

namespace nm {
namespace {

// Run in this order. "settle" comes last, so that the values above are in place when it looks for
// the way home.
constexpr const char* WayHome[]{"set chooseLang true",           "set chooseAge true",          "set dayLogin 2",
                                "set canClaimDailyReward false", "set tutorialSaveData 131071", "settle"};

// The result is dereferenced unchecked, so the id must be in the catalogue.
CarModel& Car(int id) {
    return *TheData().carData.GetCar(id);
}

void ShowLevelUp() {
    TheData().ClaimEXP(9, Playtest::SetUpRight());
    UIManager::ShowLevelUp(nullptr);
}

void ShowUnlock(bool isCar) {
    // The content is prepared before the popup is shown. Both kinds are given the car's picture
    // and the mode's name, and the flag tells them apart.
    UIManager::GetUI<PopUnlock>()->PrepareShow(isCar, CarPicture(Car(9)), 2, "DUAL MODE");
    UIManager::ShowPopup<PopUnlock>({.hideAll = false});
}

void ShowUpgradeOffer() {
    PopGift::Instance()->ShowUpgradeItemReward(Car(1).listUpgrades.front(), Sprite::Svg("stat_power"), nullptr);
}

void ShowFinishedQuests() {
    DataManager& data = TheData();
    data.SelectDailyQuest();
    int number = 0;
    for (ItemDailyQuest& quest : data.dailyQuestData.listDailyQuests) {
        if (!quest.IsSelect) continue;
        // Of the selected quests the first is claimed, the second can be claimed, and the third is
        // neither, so one list shows three states.
        quest.CurrentValue = quest.ValueRequest / 2;
        quest.IsClaimed = ++number == 1;
        quest.CanClaim = number != 3;
    }
    UIManager::ShowDailyQuest();
}

void ShowRental() {
    UIManager::GetUI<PopRentCar>()->GetCarInfor(&Car(18), ADTYPE::RentCarSuggestion);
    UIManager::ShowPopup<PopRentCar>({.hideAll = false});
}

void ShowEventResult(bool won) {
    DataManager& data = TheData();
    data.canPlayEvent = won;
    if (!won) data.player.lastLoseEvent.Set(Time::localNow() + TimeSpan::FromMinutes(3), Playtest::SetUpRight());
    // Places and times agree: 75.45 beats the rival's 77.12 for first place, and 79.8 comes
    // second.
    UIManager::OnPrepareCompleteEvent(won, {won ? 1 : 2, PlayerModel::DefaultName, won ? 75.45f : 79.8f, {}},
                                      {won ? 2 : 1, "NightOwl", 77.12f, {}}, 4);
    UIManager::HidePopup<UITopBar>();
    UIManager::ShowPopup<UIEventResult>();
}

}  // namespace

void AddMetaSheets(std::vector<Sheet>& sheets) {
    // Takes a plain function pointer, so a lambda passed here cannot capture anything. The maker
    // copies what it needs, as it runs after this call has ended.
    const auto add = [&](const std::string& name, float seconds, void (*show)()) {
        const auto make = [=](Engine& engine) {
            StartGame();
            Playtest playtest{engine};
            AddAllCommands(playtest);
            for (const char* line : WayHome) playtest.Execute(line);
            show();
            // Waits through the playtest, so that frames run and the popup's animation moves on;
            // each sheet sets its own time.
            playtest.Wait(seconds);
            return engine.Screenshot();
        };
        sheets.push_back({"meta_" + name, make});
    };
    add("level_up", 4, ShowLevelUp);
    add("unlock_car", 1.5f, [] { ShowUnlock(true); });
    add("unlock_mode", 2.5f, [] { ShowUnlock(false); });
    add("gift_car", 1, [] { PopGift::Instance()->ShowCarGift(Car(6), nullptr); });
    add("gift_upgrade", 1, ShowUpgradeOffer);
    add("quests_finished", 1.5f, ShowFinishedQuests);
    add("rate", 1, [] { UIManager::ShowPopup<PopRateApp>({.hideAll = false}); });
    add("rent", 1.8f, ShowRental);
    add("event_won", 2, [] { ShowEventResult(true); });
    add("event_lost", 2, [] { ShowEventResult(false); });
}

}  // namespace nm
