/*
 * Checks sign-in, achievements, scores, the review dialog and the screen of promoted games on the
 * local providers. Achievements and scores are stored in game_services.json, and a new launch on
 * the same folder reads them back, so tests launch again to tell what was stored from what was
 * only in memory. Damaged contents and failing writes are arranged through Files, while FileWriter
 * is told when to retry or finish its writes.
 */
#include <cerrno>

#include <nlohmann/json.hpp>

#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "services/game_services_manager.h"
#include "services/more_games/ui_more_game.h"
#include "services/services_test.h"

namespace nm {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf;

class GameServices : public ServicesTest {
protected:
    using Result = std::pair<bool, GameServicesError>;

    static GameServicesManager& manager() { return *GameServicesManager::Instance(); }

    void LaunchSignedIn() {
        Launch();
        manager().DOLogIn();
        Run(0.5f);
    }

    // Runs the clock while its locals still live, as the callback writes into them by reference.
    // If no answer comes within 0.5 s, value() throws and the test fails.
    Result Submit(AchievementNames achievement) {
        std::optional<Result> result;
        manager().SubmitAchievement(achievement, [&](bool success, GameServicesError error) {
            result = {success, error};
        });
        Run(0.5f);
        return result.value();
    }
};

TEST_F(GameServices, OneSignInRunsAtATimeAndAFailedOneCanBeRepeated) {
    Launch(R"({"failures": ["SignIn"]})");
    std::vector<bool> answers;
    // Six calls give two answers. In the first round the second call comes while the sign-in is
    // running and gets no answer of its own, the one answer being false. The second round gives
    // one true, and the third, already signed in, gives none.
    for (int round = 0; round < 3; ++round) {
        for (int call = 0; call < 2; ++call) manager().DOLogIn([&](bool success) { answers.push_back(success); });
        Run(0.5f);
        providers().failures.clear();
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(manager().achievements.size(), 10u);
}

TEST_F(GameServices, AnAchievementSucceedsOnlyOnceItIsStored) {
    using enum GameServicesError;
    Launch();
    EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(false, NotLoggedIn));
    LaunchSignedIn();
    Files::SetFaultInjector([](Files::Operation, const std::string&) { return ENOSPC; });
    EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(false, AchievementSubmitFailed));
    // The disk is back, and the file is tried again at once, as when the game goes to the background.
    Files::SetFaultInjector(nullptr);
    FileWriter::RetryNow();
    // Success, not AchievementAlreadySubmitted: the failed attempt must not have left the
    // achievement marked as done.
    EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(true, Success));
    LaunchSignedIn();
    EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(true, AchievementAlreadySubmitted));

    // A number where the achievements should be counts as none, so the same achievement can be
    // stored afresh.
    Files::WriteAtomically(Application::DataPath("game_services.json"), R"({"achievements": 7})");
    LaunchSignedIn();
    EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(true, Success));
}

// A clock at the calendar's end stamps the scores with a time that the next launch reads back.
TEST_F(GameServices, AScoreMadeAsTheCalendarEndsIsKept) {
    settings.now = DateTime::Parse("9999-12-31T23:59:30Z");
    LaunchSignedIn();
    // The clock started 30 s before the end of the year 9999, so a minute would take it past the
    // last date with a year of four digits.
    Run(60);
    manager().SubmitUserPointScore(1250, LeaderboardNames::UserPoint);
    Run(0.5f);
    LaunchSignedIn();
    manager().ShowLeaderboardsUI();
    Run(1);
    EXPECT_THAT(VisibleTexts(), Contains("1,250"));
    EXPECT_FALSE(Files::Exists(Application::DataPath("game_services.json.damaged-1")));
}

// Each damaged file is kept whole beside the account, which keeps every entry of it that reads.
TEST_F(GameServices, ADamagedEntryIsSetAsideAndTheOthersAreKept) {
    const std::string path = Application::DataPath("game_services.json");
    for (const int copy : {1, 2}) {
        // RookieRacer and the second score can be read, InternRacer and the first score cannot.
        // The points differ by round, 100 and then 200, so that the two damaged copies can be told
        // apart.
        const std::string damaged = fmt::format(
            R"({{"achievements": {{"RookieRacer": "2027-01-01T10:00:00Z", "InternRacer": 7}},
                "scores": [{{"points": "many", "time": "2027-01-01T10:00:00Z"}},
                           {{"points": {}, "time": "2027-01-02T10:00:00Z"}}]}})",
            copy * 100);
        Files::WriteAtomically(path, damaged);
        LaunchSignedIn();
        EXPECT_EQ(Submit(AchievementNames::RookieRacer), Result(true, GameServicesError::AchievementAlreadySubmitted));
        EXPECT_EQ(Submit(AchievementNames::InternRacer), Result(true, GameServicesError::Success));
        // Without the wait, the read could come before the account was written back.
        FileWriter::AwaitAll();
        const auto kept = nlohmann::json::parse(Files::Read(path).value());
        EXPECT_EQ(kept["achievements"].size(), 2u);
        EXPECT_EQ(kept["scores"].size(), 1u);
        EXPECT_EQ(kept["scores"][0]["points"], copy * 100);
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", path, copy)), damaged);
    }
}

TEST_F(GameServices, TheScreensShowWhatEarlierRunsAchieved) {
    LaunchSignedIn();
    Submit(AchievementNames::ExpertInBusiness);
    for (const int score : {40, 1250, 40, 300}) manager().SubmitUserPointScore(score, LeaderboardNames::UserPoint);
    LaunchSignedIn();

    manager().ShowAchievementsUI();
    Run(1);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"1 OF 10 UNLOCKED", "2027-01-05"}));
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
    Press(Key::Escape);
    Run(1);

    manager().ShowLeaderboardsUI();
    Run(1);
    Lines scores = VisibleTexts();
    std::erase_if(scores, [](const std::string& text) { return text != "1,250" && text != "300" && text != "40"; });
    // Highest first. The 40 submitted twice stands once, while 1,250, submitted once, appears in
    // two places.
    EXPECT_THAT(scores, ElementsAre("1,250", "1,250", "300", "40"));
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
}

using Store = ServicesTest;

TEST_F(Store, AReviewEndsInSuccessWithOrWithoutStars) {
    Launch();
    std::vector<bool> results;
    const auto launchReview = [&] {
        Sdk::Instance()->store.LaunchReviewFlow(ads(), [&](bool success) { results.push_back(success); });
        Run(0.5f);
    };
    launchReview();
    // Without a star neither key writes a review, yet the flow reports success.
    Press(Key::Enter);
    Press(Key::Escape);
    Run(0.5f);

    launchReview();
    // Index 3 is the fourth star, hence the 4 in the file.
    Tap(*RectTransform::Of(*Element("stars")->gameObject().children()[3]));
    Press(Key::Enter);
    Run(0.5f);

    providers().failures = {ServiceFailure::ReviewLaunch};
    launchReview();
    EXPECT_THAT(results, ElementsAre(true, true, false));
    EXPECT_THAT(TakeEvents("", "reviews.jsonl"), ElementsAre(R"(review {"stars":4})"));
}

TEST_F(Store, APromotedGameOpensItsPageWithTheIdentifierEncoded) {
    Launch(R"({"storeHost": "store.example"})");
    Lines pages;
    Application::onPageOpened().Connect(ads(), [&](const std::string& address) { pages.push_back(address); });
    CustomData games = UIMoreGame::PromotedGames();
    games.listItems[0].Description = "";
    games.listItems[1].Description = "a.b&c=d #e";
    ScreenStack::Instance()->AddScreen<UIMoreGame>(UiLayer::Popups, games).Show();
    Run(1.5f);
    EXPECT_THAT(VisibleTexts(), testing::Not(Contains(games.listItems[0].Name)));
    TapNamed("cell");
    // With no host the second tap opens nothing, so only one page is expected.
    providers().storeHost.clear();
    TapNamed("cell");
    // The identifier is escaped so that &, =, the space and # cannot end or split the id
    // parameter.
    EXPECT_THAT(pages, ElementsAre("https://store.example/store/apps/details?id=a.b%26c%3Dd%20%23e"));
}

}  // namespace
}  // namespace nm
