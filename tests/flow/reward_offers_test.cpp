#include <fmt/format.h>

#include "engine/base/files.h"
#include "playtest/screen_driver.h"
#include "support/game_test.h"

namespace nm {
namespace {

// An offer paid by a rewarded ad: how to reach it from the home screen, the tap that asks for the ad, and what shows
// that it has paid nothing.
struct Offer {
    const char* reach;
    const char* ask;
    const char* unpaid;
    // The result screen leaves no strip free, and a toast lies over the foot of its title.
    bool leavesRoom = true;
};

constexpr Offer Offers[] = {
    {"set canClaimDailyReward true\ntap UIHome.btnDailyReward", "tap PopDailyReward.btnClaimX2",
     "expect dayLogin == 2"},
    {"tap UIHome.btnFreeGift", "tap PopFreeGift.btnSelect1", "expect indexFreeGiftCanClaim == 1"},
    {"set goldCollected 0\ntap UIHome.btnBuyNitro\nwait 1", "tap UIShop.btnSelect", "expect goldCollected == 0"},
    {"set freeSpin 0\ntap UIHome.btnSpin", "tap PopSpin.btnSpin", "expect spinUsed == 0"},
    {"set nitroCollected 0\nrace Endless oneway=0", "tap UIIngame.nitroAdReward", "expect nitroCollected == 0"},
    // The countdown goes on, and gives the run up.
    {"race Endless oneway=0\nkey Up down\nawait UILose 120\nkey Up up", "tap UILose.btnAds",
     "await UIComplete 12\nwait 5\nexpect-text ENDLESS COMPLETED!"},
    {"race Mission level=1\ndrive\nawait UIComplete\nwait 4", "tap UIComplete.BtnReward", "expect-text X3 GOLD"},
    // With no hand on the wheel, the rival wins, and the Event locks.
    {"race Event\nawait UIEventResult 200", "tap UIEventResult.skipBtn", "expect-text EVENT FAIL!"},
};

class RewardOffers : public GameTest {
protected:
    // Every offer says why no ad comes, and says it again when asked again, while its screen stays as it was.
    void ExpectEachOfferToSay(const std::string& notice) {
        Play("set playerLevel 3");
        for (const auto& [reach, ask, unpaid, leavesRoom] : Offers) {
            SCOPED_TRACE(ask);
            Play(reach);
            for (int attempt = 0; attempt < 2; ++attempt) {
                Play(fmt::format("{}\nexpect-text {}\nawait UIToast", ask, notice));
                if (leavesRoom) Play("expect-layout");
                Play("wait 3.5");
            }
            Play(std::string{unpaid} + "\nsettle");
        }
    }
};

TEST_F(RewardOffers, APlayerWhoDeclinedAdsIsToldSoAndWhereToChangeIt) {
    Launch();
    Play("tap ConsentForm.btnDecline");
    Play(Files::Read(TestFile("scenarios/returning_player.inc")).value());
    ExpectEachOfferToSay("Ads are off because you declined them. Settings > Privacy turns them on");
}

// The shop pays only for ads.
TEST_F(RewardOffers, APlayerWhoDeclinedAdsIsToldWhereMoneyComesFromInsteadOfBeingSentToTheShop) {
    Launch();
    Play("tap ConsentForm.btnDecline");
    Play(Files::Read(TestFile("scenarios/returning_player.inc")).value());
    Play("set playerLevel 4\nset goldCollected 0\nset diamondCollected 0");
    Play(
        "tap UIHome.btnGarage\ntap UIGarage.tabAllCar\ntap-text MARQUESS RS\ntap UIGarage.btnBuy\nexpect-text Gold "
        "comes from\nexpect-layout");
    EXPECT_FALSE(CanTap("UIGarage.btnGotoShop"));
    Play("tap UIGarage.btnCancelBuyFail\nsettle");

    Play("race Endless oneway=0\nkey Up down\nawait UILose 120\nkey Up up\ntap UILose.btnGem");
    Play("expect-text Gems come from\nexpect-layout");
    EXPECT_FALSE(CanTap("UILose.btnGotoShop"));
    Play("tap UILose.btnCancelBuyFail\nexpect screens == UILose");
}

TEST_F(RewardOffers, AnAdThatFailsToShowSaysSoAsOneThatFailedToLoad) {
    LaunchToHome(R"({"failures": ["RewardedShow"]})");
    ExpectEachOfferToSay("Video not available. Please try again later");
}

}  // namespace
}  // namespace nm
