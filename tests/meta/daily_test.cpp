/*
 * Plays through the daily features on their real screens: quests, the word hunt, rewarded ads and
 * the login calendar. The tests first put the data or the clock into a chosen state, then open the
 * popup by script and check what was paid. The quest objects they hold are references into the
 * game's own list, so flags set by a test reach the screen and changes made by the game show up in
 * the test.
 */
#include "meta/meta_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

class Quests : public MetaTest {
protected:
    // Switches on one quest with a known reward, in place of the random draw. The type must be in
    // the list, because the search result is used without a check. Call ResetDailyQuest first, so
    // that this is the only quest selected.
    static ItemDailyQuest& Select(DAILYQUEST_TYPE type, DAILYQUESTREWARD_TYPE reward, int amount) {
        ItemDailyQuest& quest = *std::ranges::find(data().dailyQuestData.listDailyQuests, type, &ItemDailyQuest::Type);
        quest.IsSelect = true;
        quest.TypeReward = reward;
        quest.CurrentValueReward = amount;
        return quest;
    }
};

TEST_F(Quests, ARaceFillsAQuestWhichThenPaysOnce) {
    data().ResetDailyQuest();
    ItemDailyQuest& quest = Select(DAILYQUEST_TYPE::DISTANCE, DAILYQUESTREWARD_TYPE::GEM, 7);
    quest.ValueRequest = 0.5f;
    Play("tap UIHome.btnDailyQuest\nawait PopDailyQuest\nexpect-text Ride 0.5km in a single run\nexpect-text 0/0.5");
    EXPECT_FALSE(CanTap("PopDailyQuest.btnSelect"));

    // The gems are set to 0 after the race, so the 7 counted next can only come from the quest.
    Play("settle\nrace Mission level=1\nsettle\nset diamondCollected 0");
    Play(
        "tap UIHome.btnDailyQuest\ntap PopDailyQuest.btnSelect\nawait PopReward\nwait 4\nexpect diamondCollected == 7");
    EXPECT_TRUE(quest.IsClaimed);
    EXPECT_FALSE(CanTap("PopDailyQuest.btnSelect"));
}

TEST_F(Quests, TheWordIsRefusedUntilItIsFound) {
    data().ResetDailyQuest();
    Play("set freeSpin 0\ntap UIHome.btnDailyQuest\nawait PopDailyQuest\nexpect-text No quests yet\nsettle");

    ItemDailyQuest& hunt = Select(DAILYQUEST_TYPE::TEXT, DAILYQUESTREWARD_TYPE::SPIN, 2);
    const std::string claim = "tap PopDailyQuest.btnClaimRewardDailyText\nwait 0.5\n";
    Play("tap UIHome.btnDailyQuest\n" + claim + "expect-text You have not completed the word you are looking for!");
    hunt.CanClaim = true;
    // The claim runs twice, and the total must be 2 spins, not 4.
    Play(claim + "expect-text Get free 2 spins!\n" + claim + "expect freeSpin == 2");
}

TEST_F(Quests, MidnightDrawsANewSetOnlyWhileTheScreenIsOpen) {
    player().playerLevel.Set(2, SetUpRight());  // the word hunt is an Endless quest
    data().SelectDailyQuest();
    ItemDailyQuest& hunt = *data().GetDailyQuest(DAILYQUEST_TYPE::TEXT);
    hunt.CanClaim = hunt.IsClaimed = true;
    // The clock is moved to 10 seconds before the second midnight from now. At 18:00, for example,
    // toMidnight is 6 and the jump is 29 h 59 min 50 s, which ends at 23:59:50 on the next day.
    // One midnight has then passed with the popup closed.
    const double toMidnight = 24 - Time::utcNow().timeOfDay().totalHours();
    Play(fmt::format("clock +{}\ntap UIHome.btnDailyQuest\nawait PopDailyQuest", toMidnight + 24 - 10.0 / 3600));
    const DateTime today = Time::utcNow().date();
    EXPECT_EQ(player().lastResetDailyQuest, today);
    // The reset date has caught up with today, yet the set is still the old one, as its claim
    // shows.
    EXPECT_TRUE(hunt.IsClaimed);

    // The countdown runs out as the set is drawn, and starts on a whole day.
    Play("expect-text 00:00:0\nwait 8.5\nexpect-text 24:00:00\nwait 3\nexpect-text 23:59:5");
    EXPECT_FALSE(hunt.IsClaimed);
    EXPECT_EQ(player().lastResetDailyQuest, today + TimeSpan::FromDays(1));
}

using StrayRewards = MetaTest;

TEST_F(StrayRewards, PayNothingThatWasNotAskedForAndNothingTwice) {
    Play("set goldCollected 0\ntap UIHome.btnFreeGift\nawait PopFreeGift");
    // No ad was asked for, so the first gift must still be waiting. After the ad that is really
    // watched, the index moves to 2 and 2000 gold is paid, and another stray reward changes
    // neither.
    StrayReward(ADTYPE::FreeGift1);
    Play("expect indexFreeGiftCanClaim == 1");
    WatchAdOf("PopFreeGift.btnSelect1");
    StrayReward(ADTYPE::FreeGift1);
    Play("expect indexFreeGiftCanClaim == 2\nexpect goldCollected == 2000\nsettle");

    Play("set goldCollected 0\ntap UITopBar.btnShop\nawait UIShop");
    StrayReward(ADTYPE::ShopAdsReward);
    Play("expect goldCollected == 0\nsettle");

    Play("set canClaimDailyReward true\ntap UIHome.btnDailyReward\nawait PopDailyReward");
    // The reward arrives twice, but the calendar and the gold may move only once.
    StrayReward(ADTYPE::DailyReward);
    StrayReward(ADTYPE::DailyReward);
    Play("settle\nexpect dayLogin == 3\nexpect goldCollected == 16000");

    Play("set goldCollected 0");
    data().ClaimEXP(1, SetUpRight());
    UIManager::ShowLevelUp(nullptr);
    Play("await PopLevelUp");
    StrayReward(ADTYPE::X2RewardLevelUp);
    StrayReward(ADTYPE::X2RewardLevelUp);
    Play("settle\nexpect goldCollected == 3000");
}

using Calendar = MetaTest;

TEST_F(Calendar, LeavesTheHomeScreenWithItsLastDay) {
    Play(
        "set dayLogin 7\nset canClaimDailyReward true\ntap UIHome.btnDailyReward\ntap PopDailyReward.btnClaim\nsettle");
    EXPECT_FALSE(CanTap("UIHome.btnDailyReward"));
}

TEST_F(Calendar, OffersTheDoubleOnlyOnADayThatItDoubles) {
    // Day 3 offers both buttons, days 1 and 7 only the plain claim. Claiming and settling at the
    // end of a pass brings back the home screen that the next one starts from.
    for (const auto& [day, doubles] : {std::pair{3, true}, {1, false}, {7, false}}) {
        Play(fmt::format(
            "set dayLogin {}\nset canClaimDailyReward true\ntap UIHome.btnDailyReward\nawait PopDailyReward", day));
        EXPECT_TRUE(CanTap("PopDailyReward.btnClaim")) << "day " << day;
        EXPECT_EQ(CanTap("PopDailyReward.btnClaimX2"), doubles) << "day " << day;
        Play("tap PopDailyReward.btnClaim\nsettle");
    }
}

}  // namespace
}  // namespace nm
