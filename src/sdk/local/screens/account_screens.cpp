/*
 * Builds the screens for achievements and for scores. Their content is made once, in the
 * constructors, from the account passed in, so later changes to it show only when a screen is
 * opened again. The helpers above the constructors add one row or card each, and a popup frame
 * gives both screens their title and close button.
 */
#include "sdk/local/screens/account_screens.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"

namespace nm {
namespace {

// In order of rank, so that rank 1 takes index 0.
constexpr const char* Cups[]{"cup_gold", "cup_silver", "cup_bronze"};

std::string DayText(DateTime time) {
    return fmt::format("{}-{:02}-{:02}", time.year(), time.month(), time.day());
}

// Falls back to a general name when there is no data manager or the player has not entered a name.
std::string PlayerName() {
    const DataManager* data = DataManager::Instance();
    return data && !data->player.namePlayer.empty() ? data->player.namePlayer : "Player";
}

// No unlock time means that the achievement is still locked: its medal and title are dimmed, and a
// lock stands where the day would be.
void AddAchievement(Parent grid, const AchievementDescription& description, std::optional<DateTime> unlockedAt) {
    const auto row = AddPanel(grid, "achievement", unlockedAt ? Looks::Card : Looks::Inset);
    const auto medal = AddImage(row, "medal", Sprite::Svg("medal")).At(Anchor::Left, 16).Sized(80);
    const auto title = AddText(row, "title", description.title, Type::Number).FontSize(34);
    // The medal ends at 16 + 80 = 96, so a left edge of 112 leaves a gap of 16. The 190 on the
    // right keeps the text clear of the day or the lock.
    title.Align(TextAlign::Left).Fill(112, 10, 190, 52);
    AddCaption(row, "detail", description.description, Type::Small).Align(TextAlign::Left).Fill(112, 56, 190, 12);
    if (unlockedAt) {
        AddTag(row, "day", DayText(*unlockedAt), Looks::Cyan).At(Anchor::Right, 20);
    } else {
        medal.Tinted(Theme::Ink.WithAlpha(0.6f));
        title.Tinted(Theme::Muted);
        AddImage(row, "lock", Sprite::Icon("lock")).Tinted(Theme::Muted).At(Anchor::Right, 32).Sized(40);
    }
}

// Takes the first score as the best, so the account must keep its scores with the highest first.
// An empty list shows 0.
void AddBestScore(Parent frame, const GameAccount& account) {
    const auto card = AddPanel(frame, "best", Looks::Inset).Left().Width(420).Clipped();
    // Rays and cup share a centre 200 below the top of the card: -10 + 420 / 2 and 85 + 230 / 2.
    AddRays(card, "rays").Sized(420).Top(-10);
    AddImage(card, "cup", Sprite::Svg(Cups[0])).Sized(230).Top(85);
    const auto name = AddText(card, "txtName", PlayerName(), Type::Heading).StretchX(20, 20).Bottom(190).Height(56);
    // The player's name is free text, so anything in it that looks like a tag is shown as written.
    name->EditStyle().readsTags = false;
    AddCaption(card, "caption", "BEST POINTS", Type::Small).StretchX(20, 20).Bottom(136).Height(40);
    const std::string best = FormatNumber(account.scores.empty() ? 0 : account.scores.front().points, "N0");
    AddText(card, "txtBest", best, Type::Display).Tinted(Theme::Amber).StretchX(20, 20).Bottom(24).Height(112);
}

void AddScore(Parent list, int rank, const GameAccount::Score& score) {
    const auto row = AddPanel(list, "score", rank == 1 ? Looks::Card : Looks::Inset).Height(96);
    // Ranks 1 to 3 get a cup, and from 4 on the number itself stands in the same place. The signed
    // size compares cleanly with the signed rank.
    if (rank <= std::ssize(Cups)) {
        AddImage(row, "cup", Sprite::Svg(Cups[rank - 1])).At(Anchor::Left, 24).Sized(64);
    } else {
        AddCaption(row, "rank", std::to_string(rank), Type::Heading).At(Anchor::Left, 24).Sized(64);
    }
    AddCaption(row, "day", DayText(score.time)).At(Anchor::Left, 120);
    // The star takes up 28 + 48 = 76 from the right edge, so 92 leaves a gap of 16.
    AddText(row, "points", FormatNumber(score.points, "N0"), Type::Heading).At(Anchor::Right, 92);
    AddImage(row, "star", Sprite::Svg("star")).At(Anchor::Right, 28).Sized(48);
}

}  // namespace

AchievementsScreen::AchievementsScreen(const GameAccount& account,
                                       const std::vector<AchievementDescription>& descriptions) {
    const auto frame = AddPopupFrame(*this, "YOUR ACHIEVEMENTS", {1560, 860});
    const auto summary = AddRow(frame, "summary", 24).Top().Height(48);
    AddText(summary, "txtCount", fmt::format("{} OF {} UNLOCKED", account.unlocked.size(), descriptions.size()));
    // The cast keeps the fraction: 3 of 12 fills 0.25 of the bar, where whole numbers would give
    // 0.
    AddBar(summary, "progress")->SetFill(static_cast<float>(account.unlocked.size()) / descriptions.size());

    const auto grid = AddGrid(frame, "grid", 2).Fill(0, 68, 0, 0);
    for (const AchievementDescription& description : descriptions) {
        AddAchievement(grid, description, account.UnlockTimeOf(description.id));
    }
    CloseOn(*frame->btnClose);
    AlsoPressByEnter(*frame->btnClose);
}

LeaderboardScreen::LeaderboardScreen(const GameAccount& account) {
    const auto frame = AddPopupFrame(*this, "LEADERBOARD", {1320, 830});
    AddBestScore(frame, account);
    // Starts to the right of the best score: its card is 420 wide, plus a gap of 24.
    const auto area = AddGroup(frame, "area").StretchX(444, 0);
    if (account.scores.empty()) {
        const auto empty = AddPanel(area, "empty", Looks::Inset).AsColumn();
        AddImage(empty, "icon", Sprite::Svg("finish_flag")).Sized(160);
        AddText(empty, "title", "NO SCORES YET", Type::Heading);
        AddCaption(empty, "hint", "Finish a mission to put your points on the board.");
    } else {
        const auto list = AddScrollColumn(area, "scores", 24);
        // Ranks follow the order of the list, so two equal scores still get different ranks.
        int rank = 0;
        for (const GameAccount::Score& score : account.scores) AddScore(list, ++rank, score);
    }
    CloseOn(*frame->btnClose);
    AlsoPressByEnter(*frame->btnClose);
}

}  // namespace nm
