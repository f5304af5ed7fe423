/*
 * Reads the game's JSON documents into tuning, difficulty, languages and catalogues, fetching them
 * through the ContentSource that the caller passes in. Each loader builds a new object and returns
 * it by value, so no state is shared between calls. Values are checked as they are read, and a
 * failure is raised on the field concerned. For the catalogues, one object passes through three
 * readers, each adding its own part.
 */
#include "core/data/content/content_loader.h"

#include "core/data/content/content_fields.h"
#include "core/data/save/bit_list.h"

namespace nm {
namespace {

using namespace content;

DateTime ReadDate(const Json& field) {
    const std::optional<DateTime> date = DateTime::Parse(field.As<std::string>());
    // An unreadable date stops the load here, so the schedule is not built on a default start.
    if (!date) field.Fail("expected a date such as 2027-01-05T10:00:00");
    return *date;
}

// Describes a repeating event: the number and start of its first edition, how long an edition
// lasts and how far apart the starts are.
EventSchedule ReadEventSchedule(const Json& event) {
    EventSchedule schedule{.firstEdition = event["edition"].As<int>(), .firstStart = ReadDate(event["start"])};
    schedule.length = TimeSpan::FromDays(Positive(event["days"]));
    schedule.repeatsEvery = TimeSpan::FromDays(Positive(event["repeatsEveryDays"]));
    // Editions must not overlap. Equal values pass: 7 days repeated every 7 days makes each
    // edition start as the last one ends.
    if (schedule.repeatsEvery < schedule.length) event["repeatsEveryDays"].Fail("is shorter than the event");
    return schedule;
}

// Zero is allowed for either count, but not a negative number.
LevelCustomConfig ReadRelief(const Json& entry) {
    return {IntInRange(entry["crashes"], 0), IntInRange(entry["timeOuts"], 0)};
}

GameConfig ReadGameConfig(const Json& document) {
    GameConfig config;

    // The unlock levels take any integer, unlike the traffic and race values below, which must be
    // above zero.
    const Json unlock = document["unlockLevels"];
    config.levelUnlockEndless = unlock["endless"].As<int>();
    config.levelUnlockDual = unlock["dual"].As<int>();
    config.levelUnlockPoliceChase = unlock["policeChase"].As<int>();
    config.levelUnlockChallenge = unlock["challenge"].As<int>();
    config.levelUnlockTwoWayEndLess = unlock["twoWayEndless"].As<int>();
    config.levelUnlockTwoWayPoliceChase = unlock["twoWayPoliceChase"].As<int>();
    config.levelUnlockTwoWayChallenge = unlock["twoWayChallenge"].As<int>();

    const Json traffic = document["traffic"];
    config.aiManagerZBotSize = Positive(traffic["metresPerRowUnit"]);
    config.aiManagerScaleSpeedWithPlayer = Positive(traffic["speedShareOfPlayer"]);
    config.aiManagerTrapLengthActive = Positive(traffic["leadInRowUnits"]);
    config.useScaleAiSpeedWithPlayer = traffic["followsPlayerSpeed"].As<bool>();

    const Json race = document["race"];
    config.accelBaseValue = Positive(race["accelBaseValue"]);
    config.timeUpBuy = Positive(race["timeUpBuy"]);
    config.timeReviveAdd = Positive(race["timeReviveAdd"]);
    // A whole number of at least 1, where the other race values may be fractions.
    config.rentTime = IntInRange(race["rentTime"], 1);

    const Json rating = document["rating"];
    // Read without a range check, so zero is accepted for the level and for both bonuses.
    config.levelToShowRate = rating["fromLevel"].As<float>();
    config.BonusGoldRate = rating["gold"].As<float>();
    config.BonusDiamondRate = rating["diamonds"].As<float>();

    config.currentEndlessDiffList = document["endlessDifficulties"].AsList<int>();
    return config;
}

}  // namespace

Tuning LoadTuning(const ContentSource& source) {
    const Json document = source("data/tuning.json");
    Tuning tuning;
    tuning.gameConfig = ReadGameConfig(document);
    tuning.bundleVersion = document["bundleVersion"].As<int>();
    tuning.eventSchedule = ReadEventSchedule(document["event"]);
    // Sits in the document's "race" section but belongs to Tuning, not to GameConfig, so it is
    // read here instead of in ReadGameConfig.
    tuning.useGasButton = document["race"]["useGasButton"].As<bool>();
    const Json relief = document["missionRelief"];
    tuning.missionReliefDefault = ReadRelief(relief["default"]);
    // Entries are kept in document order and carry no ID, so position alone tells them apart. The
    // list may be empty, which leaves just the default.
    for (const Json& entry : relief["firstMissions"].Items()) tuning.missionRelief.push_back(ReadRelief(entry));
    return tuning;
}

AIGameLevel LoadDifficulty(const ContentSource& source) {
    const Json document = source("data/difficulty.json");
    AIGameLevel difficulty;
    difficulty.realTimeCurve = document["curves"]["fastStarter"].As<Curve>();
    difficulty.realTimeCurve1 = document["curves"]["strongFinisher"].As<Curve>();
    difficulty.realTimeCurve2 = document["curves"]["erratic"].As<Curve>();
    difficulty.minCurveValue = Positive(document["minCurveValue"]);
    difficulty.maxCurveValue = Positive(document["maxCurveValue"]);
    // Compared only after both have passed their own checks. Equal values are accepted.
    if (difficulty.maxCurveValue < difficulty.minCurveValue) document["maxCurveValue"].Fail("is below the minimum");
    difficulty.dualAiSpeedBase = Positive(document["dualAiSpeedBase"]);
    // Not forced above zero, unlike the base speed, so 0 is a valid setting.
    difficulty.dualAiWinstreakAdd = document["dualAiWinstreakAdd"].As<float>();

    const Json draws = document["aiDiffRandomList"];
    for (const Json& draw : NonEmptyItems(draws)) difficulty.aiDiffRandomList.push_back(draw.As<float>());
    // The save keeps a limited number of flags for these draws, so a longer list is refused at
    // load time. The failure is raised on the whole list, as no single entry is at fault.
    if (difficulty.AiDiffRandomListCount() > MaxSavedFlags) draws.Fail("has more entries than a save can mark");
    return difficulty;
}

LanguageData LoadLanguages(const ContentSource& source) {
    LanguageData languages;
    // Requires a non-empty list with IDs 1, 2, 3..., so language n is always at index n - 1.
    for (const Json& entry : NumberedItems(source("data/languages.json")["languages"])) {
        languages.listLanguage.push_back(
            {entry["id"].As<int>(), entry["name"].As<std::string>(), entry["flag"].As<std::string>()});
    }
    return languages;
}

Catalogues LoadCatalogues(const ContentSource& source) {
    Catalogues catalogues;
    ReadVehicles(source, catalogues);
    ReadProgression(source, catalogues);
    // Has to stay after ReadVehicles, whose lists must already be filled in the same object.
    ReadRewards(source, catalogues);
    return catalogues;
}

}  // namespace nm
