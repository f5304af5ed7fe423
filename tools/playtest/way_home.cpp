/*
 * Clears the way to the home screen by tapping the first button of a fixed list that can be
 * tapped. The loop in Settle adds up the time that home has been alone and starts again from zero
 * when it is not, so that a gap between two popups does not pass for the end. Races met on the way
 * go to the caller's driving function.
 */
#include "playtest/way_home.h"

#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/ui/inspection.h"
#include "playtest/bot/race_bot.h"
#include "playtest/screen_driver.h"

namespace nm {
namespace {

constexpr float Patience = 900;
constexpr float Glance = 0.2f;
// Longer than any pause between two popups.
constexpr float CalmTime = 1.5f;

// The first of these that can be tapped is. A name alone stands for that element of any screen.
constexpr const char* WaysOut[] = {
    "ConsentForm.btnAccept",
    "UILanguage.btnDone",
    "UILanguage.cell1",
    "UISelectAge.btnDone",
    "UISelectAge.btnNext",
    "PopIntroGame.btnSkip",
    "PopDailyReward.btnClaim",
    "PopLevelUp.btnClaim",
    "PopUnlock.btnClaimCar",
    "UIEventResult.backBtn",
    "TutorialManager.btnPress",
    "btnCancelBuyFail",
    "UIComplete.nothanksBtn",
    "UIComplete.BtnHome",
    "UISetting.btnHome",
    "btnClose",
    "btnBack",
};

}  // namespace

bool DismissOne(Playtest& playtest) {
    const auto way = std::ranges::find_if(WaysOut, CanTap);
    if (way == std::end(WaysOut)) return false;
    TapAt(playtest, UiInspection::ScreenPointOf(*FindElement(*way)));
    return true;
}

bool IsHomeAlone() {
    const auto isHome = [](const std::string& screen) { return screen == "UIHome" || screen == "UITopBar"; };
    // all_of also holds when no screen is up, so the tap test is what proves that home is there.
    return std::ranges::all_of(ShownScreens(), isHome) && CanTap("UIHome.btnRace");
}

void Settle(Playtest& playtest) {
    Settle(playtest, [&playtest] { Drive(playtest); });
}

void Settle(Playtest& playtest, const std::function<void()>& drive) {
    if (Application::inBackground()) throw PlaytestFailure{"the game is in the background"};
    const double deadline = Time::unscaledNow() + Patience;
    for (float calm = 0; calm < CalmTime; playtest.Wait(Glance)) {
        if (Time::unscaledNow() > deadline) throw PlaytestFailure{"found no way to the home screen"};
        if (IsRaceOn()) drive();
        // It takes eight glances in a row: seven add up to 1.4 s, short of 1.5. If nothing can be
        // tapped yet, the next glance tries again.
        calm = IsHomeAlone() ? calm + Glance : 0;
        if (calm == 0) DismissOne(playtest);
    }
}

}  // namespace nm
