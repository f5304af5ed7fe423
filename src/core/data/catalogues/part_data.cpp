/*
 * Numbers the parts of each catalogue and names them after their numbers; rims, tyres and spoilers
 * also get a bonus that grows with the ID.
 */
#include "core/data/catalogues/part_data.h"

namespace nm {
namespace {

template <class Part>
void Number(std::vector<Part>& parts, const std::string& prefix, const BonusPartData* bonuses = nullptr) {
    int id = 0;
    for (Part& part : parts) {
        part.ID = ++id;
        part.Name = prefix + std::to_string(id);
        // Must follow the numbering, because the bonus is computed from the ID.
        if (bonuses) bonuses->AssignBonus(part);
    }
}

}  // namespace

void BonusPartData::AssignBonus(ItemDataBase& part) const {
    part.powerType = powerType;
    // The first part gets the base alone. With a base of 0 and a scale of 2.5, part 3 gets 5
    // percent.
    part.extraPower = powerBase + powerScale * static_cast<float>(part.ID - 1);
}

void ColorData::ForceData() {
    Number(listColor, "Color ");
}
void PlateData::ForceData() {
    Number(listPlates, "Plate ");
}
void RimData::ForceData() {
    Number(listRims, "Rim ", this);
}
void TireData::ForceData() {
    Number(listTires, "Tire ", this);
}
void SpoilerData::ForceData() {
    Number(listSpoilers, "Spoiler ", this);
}

}  // namespace nm
