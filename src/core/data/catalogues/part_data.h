#pragma once

#include <string>
#include <vector>

#include "core/data/game_enums.h"
#include "engine/base/color.h"

// The parts that a car can wear. In each catalogue IDs are 1, 2, 3... in list order; who owns a part is the car's
// business. Each ForceData is an authoring aid that numbers the parts and gives them stock names.
namespace nm {

struct ItemDataBase {
    std::string Name;
    int ID = 0;
    std::string model;  // key of the recipe from which the part and its thumbnail are made
    ExtraPowerType powerType = ExtraPowerType::None;
    float extraPower = 0;  // percent added to that statistic while the part is fitted
};

struct ColorModel : ItemDataBase {
    Color color;
    std::string finish;  // "gloss", "metallic" or "pearl"
};

struct PlateModel : ItemDataBase {
    Color color;
    Color colorOfNumber;
};

struct RimModel : ItemDataBase {};
struct TireModel : ItemDataBase {};
struct SpoilerModel : ItemDataBase {};

struct ColorData {
    std::vector<ColorModel> listColor;

    void ForceData();
};

struct PlateData {
    std::vector<PlateModel> listPlates;

    void ForceData();
};

// A catalogue whose parts all raise one statistic, each a step more than the one before.
struct BonusPartData {
    ExtraPowerType powerType = ExtraPowerType::None;  // None switches the bonuses off
    float powerBase = 0;
    float powerScale = 2.5f;

    // Gives the part the bonus that goes with its ID.
    void AssignBonus(ItemDataBase& part) const;
};

struct RimData : BonusPartData {
    std::vector<RimModel> listRims;

    void ForceData();
};

struct TireData : BonusPartData {
    std::vector<TireModel> listTires;

    void ForceData();
};

struct SpoilerData : BonusPartData {
    std::vector<SpoilerModel> listSpoilers;

    void ForceData();
};

}  // namespace nm
