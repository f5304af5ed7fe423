/*
 * Builds the steps of the flow as components on the controller's own game object, and keeps the
 * player level last announced and the count of races given up.
 */
#include "flow/route_controller.h"

#include "core/data/data_manager.h"
#include "core/data/rules/revives.h"
#include "core/data/saturating.h"
#include "flow/steps/after_race_checks.h"
#include "flow/steps/banners.h"
#include "flow/steps/event_clock.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_launch.h"
#include "flow/steps/race_outcomes.h"
#include "flow/steps/race_purse.h"
#include "flow/steps/start_up.h"

namespace nm {

// Members are initialised in the header's order, whatever the order here. Each step receives the
// controller while the references after its own are still unbound, so its constructor must not
// call those steps.
RouteController::RouteController(MenuLink& menus, AdmobNativeUI& bannerAd, AdmobNativeUI& smallbannerAd)
    : menus(menus),
      startUp_(gameObject().AddComponent<StartUp>(*this)),
      launch_(gameObject().AddComponent<RaceLaunch>(*this)),
      outcomes_(gameObject().AddComponent<RaceOutcomes>(*this)),
      purse_(gameObject().AddComponent<RacePurse>(*this)),
      garage_(gameObject().AddComponent<GarageEntry>(*this)),
      checks_(gameObject().AddComponent<AfterRaceChecks>(*this)),
      banners_(gameObject().AddComponent<Banners>(bannerAd, smallbannerAd)) {
    gameObject().AddComponent<EventClock>(*this);
}

// With 5 announced, level 5 gives false and level 7 true; one announcement then covers both levels
// gained.
bool RouteController::HasLevelUpToAnnounce() const {
    return currentPlayerLevel < ThePlayer().playerLevel;
}

void RouteController::OnPlayerLevelAnnounced() {
    currentPlayerLevel = ThePlayer().playerLevel;
}

void RouteController::CountGivenUpRace() {
    AddSaturating(totalLose, 1);
}

bool RouteController::IsInterLose() const {
    // The nm:: is needed: without it the name finds this member, which takes no arguments.
    return nm::IsInterLose(totalLose, TheData().remoteConfig.InterLose);
}

void RouteController::ClearLossesIfInterDue() {
    if (IsInterLose()) totalLose = 0;
}

}  // namespace nm
