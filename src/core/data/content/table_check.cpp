/*
 * Checks the loaded level tables against the catalogues, the config and one another, and gathers
 * what it finds as lines of text instead of stopping at the first. CheckLevelTables runs one
 * Checker through the tables. Its methods share the row member: the public checks set it to the
 * place under inspection, and Require puts it in front of the problem, so a check made under a
 * stale row would blame the wrong line.
 */
#include "core/data/content/table_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "core/data/catalogues/catalogues.h"
#include "core/data/enum_names.h"
#include "core/data/game_config.h"
#include "core/data/levels/level_tables.h"

namespace nm {
namespace {

// The endless parts and the challenge parts must both have this difficulty, whatever the config or
// the levels ask for.
constexpr int FallbackDifficulty = 1;

// Walks the tables, and notes each problem under the name of the row that it is in.
class Checker {
public:
    // Keeps a reference, so the tables must outlive the checker.
    explicit Checker(const LevelTables& tables) : tables(tables) {}

    void CheckMissions(const LevelMissionDatas& missions, float metresPerUnit) {
        row = "LevelData.csv";
        Require(tables.levelDatas.size() == missions.listLevelMission.size(), "needs one row for each mission");
        for (const LevelData& level : tables.levelDatas) {
            row = "LevelData.csv line " + level.name;
            CheckTraps(level.trapDetail);
            // The traps are checked by now, but there is no mission to compare the row with, and
            // the lookup below would run past the end.
            if (level.index >= std::ssize(missions.listLevelMission)) continue;
            // Length is in units, checkpoints in kilometres: 400 units of 5 metres make 2 km. A
            // checkpoint at 2 km is then a problem, as it must lie before the end.
            const float kilometres = static_cast<float>(level.length) * metresPerUnit / 1000;
            for (const LevelMissionStage& stage : missions.listLevelMission[level.index].listStage)
                Require(stage.positionStage < kilometres, "ends before a checkpoint of its mission");
        }
    }

    void CheckEndless(const std::vector<int>& difficultyOrder) {
        row = "LevelDataEndless.csv";
        // The fallback is required even if the config does not list it. If it is both listed and
        // missing, it is noted twice.
        RequireDifficulties(tables.levelEndlessDatas, {FallbackDifficulty});
        RequireDifficulties(tables.levelEndlessDatas, difficultyOrder);
        for (const auto& [difficulty, parts] : tables.levelEndlessDatas) {
            row = fmt::format("LevelDataEndless.csv difficulty {}", difficulty);
            for (const LevelDataEndless& part : parts) {
                CheckTraps(part.trapDetail);
                CheckItems(part.ItemDetail);
                for (const WordItemDetail& place : part.wordPosDetail) CheckItemLane(place.itemLane);
            }
        }
    }

    void CheckSpecials() {
        for (const SpecialLevelData& level : tables.specialLevelDatasList) {
            row = fmt::format("SpecialLevelData.csv level {}", level.index);
            CheckTraps(level.trapDetail);
            CheckItems(level.ItemDetail);
        }
    }

    // Challenges, duals and event levels take their parts from challengePartDataList, so the traps
    // are checked once on the parts, and the levels only for the difficulties they name.
    void CheckPartedLevels(const EventDataBase& event) {
        row = "ChallengePartData.csv";
        RequireDifficulties(tables.challengePartDataList, {FallbackDifficulty});
        for (const auto& [difficulty, parts] : tables.challengePartDataList) {
            row = fmt::format("ChallengePartData.csv difficulty {}", difficulty);
            for (const ChallengePartData& part : parts) CheckTraps(part.trapDetail);
        }
        for (const ChallengeLevelData& level : tables.challengeLevelDatas) {
            CheckPartList("ChallengeLevelData.csv", level);
            // Uses the row that CheckPartList has just set. A value that has no name counts as
            // unknown.
            Require(!NameOf(level.challengeType).empty(), "has an unknown kind of challenge");
        }
        for (const DualLevelData& level : tables.dualLevelDatas) CheckPartList("DualLevelData.csv", level);
        for (const EventLevelData& level : tables.eventLevelDatas) CheckPartList("EventLevelData.csv", level);
        // The loop has left the row at the last event level, and this problem concerns the whole
        // table.
        row = "EventLevelData.csv";
        Require(tables.eventLevelDatas.size() == event.listDatas.size(), "needs one row for each step of the event");
    }

    void CheckWords() {
        row = "Words.csv";
        Require(!tables.wordDataList.empty(), "has no words");
        const LetterDatas letters;
        const auto canBeShown = [&](char letter) { return !letters.GetLetterTexture(letter).empty(); };
        // all_of holds for an empty word, hence the separate test. A letter counts as valid when
        // it has a texture.
        for (const std::string& word : tables.wordDataList)
            Require(!word.empty() && std::ranges::all_of(word, canBeShown),
                    fmt::format("\"{}\" is not made of A to Z", word));
    }

    std::vector<std::string> problems;

private:
    void Require(bool holds, std::string_view problem) {
        if (!holds) problems.push_back(fmt::format("{}: {}", row, problem));
    }

    // A car that changes lane takes up both lanes of its pair while the player passes.
    bool HasWayThrough(const TrapDetail& trap) const {
        const LevelTables::Trap cars = tables.GetTrapByIndex(trap.trapIndex);
        for (int lane = 0; lane < LevelTables::LaneCount; ++lane) {
            // Flips the lowest bit, which pairs lanes 0 and 1, 2 and 3. With cars in lanes 0, 2
            // and 3, lane 1 is open unless the car in lane 0 is of type Turn; then no lane is left
            // and the result is false.
            const int neighbour = lane ^ 1;
            if (!cars[lane] && !(cars[neighbour] && trap.TypeInLane(neighbour) == BotType::Turn)) return true;
        }
        return false;
    }

    void CheckTraps(const std::vector<TrapDetail>& traps) {
        for (const TrapDetail& trap : traps) {
            // An out_of_range from the lookup becomes a problem of this row. The try stands inside
            // the loop, so the traps after it are still checked.
            try {
                Require(HasWayThrough(trap), fmt::format("the trap at {} blocks the road", trap.trapPosition));
            } catch (const std::out_of_range& error) {
                Require(false, error.what());
            }
        }
    }

    void CheckItemLane(int lane) {
        // Lanes of pickups and word places count from 1, while HasWayThrough counts from 0.
        Require(lane >= 1 && lane <= LevelTables::LaneCount, fmt::format("there is no lane {}", lane));
    }

    void CheckItems(const std::vector<ItemDetail>& items) {
        for (const ItemDetail& item : items) {
            // Pickup kinds count from 1: with 6 names in ItemType, 1 to 6 pass, and 0 and 7 do
            // not.
            const bool isKnown = item.itemType >= 1 && item.itemType <= std::ssize(EnumNames<ItemType>);
            Require(isKnown, fmt::format("there is no pickup kind {}", item.itemType));
            CheckItemLane(item.itemLane);
        }
    }

    template <class Parts>
    void RequireDifficulties(const Parts& parts, const std::vector<int>& difficulties) {
        for (const int difficulty : difficulties)
            Require(parts.contains(difficulty), fmt::format("no part has difficulty {}", difficulty));
    }

    // Leaves row at this level, and CheckPartedLevels relies on that. An empty list is noted once,
    // as it has no difficulty to look up.
    void CheckPartList(std::string_view file, const PartedLevelData& level) {
        row = fmt::format("{} line {}", file, level.name);
        Require(!level.partList.empty(), "lists no part");
        RequireDifficulties(tables.challengePartDataList, level.partList);
    }

    const LevelTables& tables;
    std::string row;
};

}  // namespace

std::vector<std::string> CheckLevelTables(const LevelTables& tables, const Catalogues& catalogues,
                                          const GameConfig& config) {
    Checker checker(tables);
    checker.CheckMissions(catalogues.levelMissionData, config.aiManagerZBotSize);
    checker.CheckEndless(config.currentEndlessDiffList);
    checker.CheckSpecials();
    checker.CheckPartedLevels(catalogues.eventData);
    checker.CheckWords();
    // A plain return does not move a member out, so without std::move the list would be copied.
    return std::move(checker.problems);
}

}  // namespace nm
