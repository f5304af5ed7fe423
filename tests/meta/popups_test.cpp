/*
 * Opens the gift, rating, rental and level-up popups in the running game, answers them with
 * scripted taps, keys and ads, and checks what came of it. The gift and rating fixtures note
 * callbacks or opened pages in a list in the order they happen, so comparing the whole list also
 * catches an entry that comes twice, too early or not at all. Ads are off from the set-up on, and
 * tests that need a banner switch them back on first.
 */
#include "engine/platform/application.h"
#include "meta/meta_test.h"
#include "meta/rewards/pop_gift.h"
#include "meta/rewards/pop_rent_car.h"
#include "sdk/sdk.h"
#include "support/set_up.h"

namespace nm {
namespace {

class Gift : public MetaTest {
protected:
    // The action holds this fixture's address and adds the name at the moment it runs, so the list
    // records the order of running, not of asking.
    Action Note(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }

    Lines ran;
};

TEST_F(Gift, OnlyTheAnsweredActionOfTheNewestShowingRuns) {
    PopGift& gift = *PopGift::Instance();
    // The second showing replaces this one before it has been answered, so neither of its two
    // actions may ever run.
    gift.ShowNitroGift(Note("stale take"), Note("stale close"));
    gift.ShowItemGift(data().colorData.listColor[2], Note("take"), Note("close"));
    Play("await PopGift\nexpect-text Congratulation, You get a new COLOR!\ntap PopGift.BtnClaim\nsettle");

    gift.ShowCarGift(Car(6), Note("take"), Note("close"));
    Play("tap PopGift.btnClose");
    // The close button has already answered the car gift. A gift reward that arrives after that
    // must not run its take action as well.
    StrayReward(ADTYPE::GiftReward);
    Play("settle");
    EXPECT_EQ(ran, (Lines{"take", "close"}));
}

TEST_F(Gift, AShowingAskedForWhileItClosesIsIgnoredAndTheNextOneCloses) {
    // With ads allowed the popup brings a medium rectangle, which has to go away together with it.
    player().removeAds = false;
    PopGift& gift = *PopGift::Instance();
    gift.ShowNitroGift(Note("take"), Note("close"));
    Play("await PopGift\nwait 1");
    ASSERT_NE(FindElement("MediumRectangle"), nullptr);
    // After 0.05 seconds the popup is still on its way out, which is the moment the next request
    // has to hit.
    Play("tap PopGift.btnClose\nwait 0.05");
    gift.ShowNitroGift(Note("late take"), Note("late close"));
    Play("wait 1");
    EXPECT_FALSE(IsUp("PopGift"));
    EXPECT_EQ(FindElement("MediumRectangle"), nullptr);

    // The ignored request must not leave the popup stuck: this showing opens and closes as usual,
    // here by the Escape key.
    gift.ShowNitroGift(Note("take"), Note("close again"));
    Play("await PopGift\nkey Escape down\nkey Escape up\nwait 1");
    EXPECT_FALSE(IsUp("PopGift"));
    EXPECT_EQ(ran, (Lines{"close", "close again"}));
}

TEST_F(Gift, AnOfferNeedsItsOwnAdToTheEnd) {
    PopGift::Instance()->ShowItemReward(data().rimData.listRims[2], Note("take"), Note("close"));
    // The ad is closed before its end, and then a reward for another purpose comes in. Neither may
    // hand over the rim, and the offer must stay open for the second try.
    Play("await PopGift\nexpect-text GET RIM\ntap PopGift.BtnClaim\ntap RewardedAdScreen.btnClose");
    StrayReward(ADTYPE::Spin);
    Play("wait 1");
    EXPECT_EQ(ran, Lines{});
    WatchAdOf("PopGift.BtnClaim");
    EXPECT_EQ(ran, Lines{"take"});
}

class Rate : public MetaTest {
protected:
    void ComeBackFromARace() {
        // The inner assignment gives the route the same level 6 as the player, so the two agree
        // when the race is left.
        player().playerLevel.Set(route().currentPlayerLevel = 6, SetUpRight());
        Application::onPageOpened().Connect(route(), [this](const std::string& page) { pages.push_back(page); });
        Play("race Mission\ntap UIIngame.pauseBtn\ntap UISetting.btnHome");
        // The balances are cleared only once the popup is up, so what is counted later is the
        // popup's own payment and nothing from the race.
        Play("await PopRateApp\nset goldCollected 0\nset diamondCollected 0\nexpect canShowRate == false");
    }

    Lines pages;
};

TEST_F(Rate, AcceptingPaysAndOpensTheReview) {
    data().gameConfig.BonusGoldRate = 250.9f;
    Sdk::Instance()->settings.storeHost = "store.example";
    ComeBackFromARace();
    Play("tap PopRateApp.btnRate\ntap ReviewDialog.star5\ntap ReviewDialog.btnSubmit\nsettle");
    // The gold is the rate of 250.9 with its fraction dropped: 250, not 251.
    Play("expect goldCollected == 250\nexpect diamondCollected == 10");
    // A store host is set, so a page could have been opened; the empty list shows that the rating
    // dialog took its place.
    EXPECT_EQ(pages, Lines{});
}

TEST_F(Rate, DecliningPaysNothing) {
    ComeBackFromARace();
    Play("tap PopRateApp.btnGiveFeedback\nsettle\nexpect goldCollected == 0\nexpect diamondCollected == 0");
}

TEST_F(Rate, WithoutAReviewTheStorePageOpensOnce) {
    // Launches again with settings under which the request for the rating dialog fails, which
    // leaves the store page as the way to rate.
    LaunchToHome(R"({"storeHost": "store.example", "failures": ["ReviewRequest"]})");
    ComeBackFromARace();
    Play("tap PopRateApp.btnRate\nsettle\nexpect diamondCollected == 10");
    EXPECT_EQ(pages, Lines{"https://store.example/store/apps/details?id="});
}

class Rental : public MetaTest {
protected:
    void Offer() {
        // The popup is told its car and ad purpose before it is shown.
        UIManager::GetUI<PopRentCar>()->GetCarInfor(&Car(9), ADTYPE::RentCarGarage);
        UIManager::ShowPopup<PopRentCar>({.hideAll = false});
        Play("await PopRentCar");
    }
};

TEST_F(Rental, TheOfferLapsesUnlessItsAdWasAskedFor) {
    Offer();
    // The offer is still there after 4.7 seconds and gone after 5.5.
    Play("wait 4.7\nexpect-text 3 PLAYS\nwait 0.8");
    EXPECT_FALSE(IsUp("PopRentCar"));

    Offer();
    // Eight seconds is well past the lapse seen above, yet the back button can still be tapped:
    // asking for the ad stopped the countdown, though closing it early rented nothing.
    Play("tap PopRentCar.rentButton\ntap RewardedAdScreen.btnClose\nwait 8\ntap PopRentCar.backButton\nsettle");
    EXPECT_FALSE(Car(9).Rented);
}

TEST_F(Rental, LastsThreeRaces) {
    Offer();
    WatchAdOf("PopRentCar.rentButton");
    // The rent reads 3, 2 and 1 before the three races. Leaving a race from its pause menu uses up
    // a play too.
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(Car(9).CurrentRent, left);
        Play("settle\nexpect CurrentCarIndex == 9\nrace Mission\ntap UIIngame.pauseBtn\ntap UISetting.btnHome\nsettle");
    }
    EXPECT_FALSE(Car(9).Rented || Car(9).Unlock);
    Play("expect CurrentCarIndex == 1");
}

using LevelUp = MetaTest;

TEST_F(LevelUp, TheNativeBannerLeavesTheCelebrationsAndThenComesBack) {
    player().removeAds = false;
    const GameObject& banner = *UIManager::Instance()->layer(UiLayer::Banners).Find("bannerAd");
    Play("wait 1");
    ASSERT_TRUE(banner.activeInHierarchy());

    data().ClaimEXP(1, SetUpRight());
    UIManager::ShowLevelUp(nullptr);
    Play("await PopLevelUp");
    EXPECT_FALSE(banner.activeInHierarchy());
    Play("tap PopLevelUp.btnClaim\nawait PopReward\nwait 3");
    // The banner must stay away through the reward popup as well, not just through the first
    // celebration, and return only when both are over.
    EXPECT_FALSE(banner.activeInHierarchy());
    Play("settle");
    EXPECT_TRUE(banner.activeInHierarchy());
}

TEST_F(LevelUp, CanBeLeftEvenWithNothingToPay) {
    bool wentOn = false;
    UIManager::ShowLevelUp([&] { wentOn = true; });
    Play("tap PopLevelUp.btnClaim\nawait PopReward");
    // Claiming is not the end: the callback has to wait until the reward popup that follows has
    // gone too.
    EXPECT_FALSE(wentOn);
    Play("settle");
    EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace nm
