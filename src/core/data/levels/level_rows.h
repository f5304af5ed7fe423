#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/game_enums.h"

// The rows of the level tables. Lengths and positions are in row units (GameConfig::aiManagerZBotSize metres each).
namespace nm {

// Up to four traffic cars abreast.
struct TrapDetail {
    int trapIndex = 0;  // line of the trap table, from 0
    int trapPosition = 0;
    std::string trapSpec = "0";  // "0": any types; otherwise character 4 - lane is the BotType digit of that lane

    // The type of the car in `lane`, 0 (rightmost) to 3; Random where the text names none.
    BotType TypeInLane(int lane) const;
};

struct ItemDetail {
    int itemType = 1;  // the ItemType's value plus one
    int itemPosition = 0;
    int itemLane = 1;  // 1 (rightmost) to 4

    ItemType type() const { return static_cast<ItemType>(itemType - 1); }
};

// A place for a letter of the Endless word hunt.
struct WordItemDetail {
    int itemPosition = 0;
    int itemLane = 0;  // 1 (rightmost) to 4
};

// One mission's road.
struct LevelData {
    std::string name;
    int index = 0;
    int length = 1000;
    int trapCount = 0;
    int maxTime = 30;
    int itemCount = 0;
    std::vector<TrapDetail> trapDetail;
    std::vector<nm::ItemDetail> ItemDetail;
};

// One stretch of an Endless run.
struct LevelDataEndless {
    int difficulty = 0;
    int length = 100;
    int trapCount = 0;
    int itemCount = 0;
    int wordPosCount = 0;
    std::vector<TrapDetail> trapDetail;
    std::vector<nm::ItemDetail> ItemDetail;
    std::vector<WordItemDetail> wordPosDetail;
};

// The bonus run after every fifth win.
struct SpecialLevelData {
    int index = 5;
    int timePlay = 100;
    int trapCount = 0;
    int itemCount = 0;
    std::vector<TrapDetail> trapDetail;
    std::vector<nm::ItemDetail> ItemDetail;
};

// One stretch of a Challenge, Event or Dual race.
struct ChallengePartData {
    int difficulty = 0;
    int length = 100;
    int trapCount = 0;
    std::vector<TrapDetail> trapDetail;
};

// A race built of stretches: one ChallengePartData of each listed difficulty in turn.
struct PartedLevelData {
    std::string name;
    int index = 0;
    int totalPart = 5;
    std::vector<int> partList;
};

struct ChallengeLevelData : PartedLevelData {
    ChallengeType challengeType = ChallengeType::HighRisk;
    int point = 1000;  // the target
    int maxTime = 30;
};

struct EventLevelData : PartedLevelData {
    int length = 1000;
    int aiscaleSpeed = 0;
};

struct DualLevelData : PartedLevelData {
    int length = 1000;
};

// The order of one mission's waypoint paths, counted from 1; any other number stands for a random path.
struct WaypointCustomOrder {
    std::vector<int> data;
};

// The letters that the word hunt can show.
class LetterDatas {
public:
    // The glyph to draw on the pickup; empty for a character that has none.
    std::string_view GetLetterTexture(char letter) const;

private:
    int baseValue = 'A';
    std::string_view charSprites = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

}  // namespace nm
