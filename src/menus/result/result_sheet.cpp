/*
 * Turns the figures and rewards of a race into the texts and flags of the result screen, with one
 * factory for each mode. Each starts from Begin, or from BeginHarvest where gems are the prize,
 * and then overrides what its mode shows differently. Flags that a factory does not set stay
 * false, so a new mode starts as a success without replay, race bonus or bet.
 */
#include "menus/result/result_sheet.h"

#include "core/data/enum_names.h"
#include "core/data/race_figures.h"
#include "core/ui/helpers.h"
#include "engine/base/format.h"

namespace nm {
namespace {

constexpr int GoldPerCoin = 10;
constexpr float EndlessRunUp = 0.1f;  // kilometres

ResultSheet Begin(std::string title, const RaceFigures& race, const RaceRewards& rewards) {
    ResultSheet sheet;
    sheet.title = std::move(title);
    sheet.rewards = rewards;
    sheet.distance = Helpers::FormatDistance(race.distance);
    sheet.points = ToText(race.point);
    sheet.highSpeed = Helpers::FormatHighSpeed(race.timeHighSpeed);
    return sheet;
}

// Special and Endless are about what was picked up.
ResultSheet BeginHarvest(std::string title, const RaceFigures& race, const RaceRewards& rewards) {
    ResultSheet sheet = Begin(std::move(title), race, rewards);
    sheet.prizeCaption = "GEM";
    sheet.prizeIsGems = true;
    // The time entry is reused for gold, with the picked-up figure divided by ten: 250 gives 25.
    sheet.time = {"GOLD COLLECTED", std::to_string(race.goldCollected / GoldPerCoin)};
    return sheet;
}

ResultSheet::Entry TotalDistance(const RaceFigures& race) {
    return {"TOTAL DISTANCE", Helpers::FormatDistance(race.distance)};
}

}  // namespace

ResultSheet ResultSheet::Mission(const RaceFigures& race, const RaceRewards& rewards, bool lost) {
    ResultSheet sheet = Begin(lost ? "MISSION FAIL!" : "MISSION COMPLETED!", race, rewards);
    // A lost mission both looks like a failure and offers a replay; a completed one does neither,
    // which turns the button into NEXT.
    sheet.isFailure = sheet.offersReplay = lost;
    // The header and the time line show the same entry here.
    sheet.header = sheet.time = {"TIME REMAINING", Helpers::FormatSecondsUI(race.timeRemain)};
    sheet.prizeCaption = "MISSION";
    sheet.showsRaceBonus = true;
    return sheet;
}

ResultSheet ResultSheet::Challenge(const RaceFigures& race, const RaceRewards& rewards, ChallengeType type,
                                   int target) {
    ResultSheet sheet = Begin("CHALLENGE COMPLETED!", race, rewards);
    sheet.header = {ToUpper(NameOf(type)), std::to_string(target)};
    sheet.prizeCaption = "CHALLENGE";
    sheet.time = {"TIME", Helpers::FormatSecondsUI(race.timeRemain)};
    return sheet;
}

ResultSheet ResultSheet::Special(const RaceFigures& race, const RaceRewards& rewards) {
    ResultSheet sheet = BeginHarvest("MISSION COMPLETED!", race, rewards);
    sheet.header = {"TIME REMAINING", Helpers::FormatSecondsUI(race.timeRemain)};
    return sheet;
}

ResultSheet ResultSheet::Endless(const RaceFigures& race, const RaceRewards& rewards) {
    ResultSheet sheet = BeginHarvest("ENDLESS COMPLETED!", race, rewards);
    sheet.offersReplay = true;
    sheet.header = TotalDistance(race);
    // This replaces the distance from Begin with one that is 0.1 km longer: 2.4 becomes 2.5. The
    // header above it keeps the plain race distance.
    sheet.distance = Helpers::FormatDistance(race.distance + EndlessRunUp);
    return sheet;
}

ResultSheet ResultSheet::Dual(const RaceFigures& race, const RaceRewards& rewards, bool won) {
    ResultSheet sheet = Begin(won ? "DUAL COMPLETED!" : "DUAL FAIL!", race, rewards);
    sheet.isFailure = sheet.offersReplay = !won;
    sheet.header = TotalDistance(race);
    sheet.prizeCaption = "BONUS";
    // The time entry is left empty, as the board hides its line when the bet is shown.
    sheet.showsBet = true;
    return sheet;
}

}  // namespace nm
