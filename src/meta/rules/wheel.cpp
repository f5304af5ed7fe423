/*
 * Holds the rules of the lucky wheel apart from its drawing: which sector a roll lands on, which
 * part a car can win, how the spins of a round are counted and how the wheel's angle runs over
 * time. The functions keep no state and change only the car, player or wheel data handed to them;
 * WheelTurn alone remembers something, namely where the last spin ended.
 */
#include "meta/rules/wheel.h"

#include <algorithm>

#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/player_model.h"
#include "engine/base/random.h"

namespace nm {
namespace {

// Where a car keeps one kind of part.
struct PartSlot {
    std::vector<ItemSaveBase> CarModel::*parts;
    int CarModel::*fitted;
    bool CarModel::*usable;
};

const PartSlot& SlotOf(GachaType kind) {
    static constexpr PartSlot FromColorOn[]{
        {&CarModel::listColors, &CarModel::CurrentColorIndex, &CarModel::canUseColor},
        {&CarModel::listRims, &CarModel::CurrentRimIndex, &CarModel::canUseTire},
        {&CarModel::listTires, &CarModel::CurrentTireIndex, &CarModel::canUseTire},
        {&CarModel::listSpoilers, &CarModel::CurrentSpoilerIndex, &CarModel::canUseSpoiler},
    };
    // The rows must follow the order of GachaType from COLOR on, and the kind must pass IsPart, or
    // the index falls outside the table.
    return FromColorOn[static_cast<int>(kind) - static_cast<int>(GachaType::COLOR)];
}

}  // namespace

// With weights 10, 30 and 60, a roll of 10 gives sector 0, 25 gives 1 and 70 gives 2. The last
// sector is never compared, so a rounding error in the sum cannot leave a roll without a sector.
// An empty span gives -1.
int SectorAt(std::span<const RewardModel> sectors, float roll) {
    const int last = static_cast<int>(sectors.size()) - 1;
    float reached = 0;
    for (int index = 0; index < last; ++index) {
        reached += sectors[index].probability;
        if (reached >= roll) return index;
    }
    return last;
}

int DrawSector(std::span<const RewardModel> sectors, Random& random) {
    // The weights need not add up to 1 or 100, as the roll is scaled to their sum.
    float total = 0;
    for (const RewardModel& sector : sectors) total += sector.probability;
    return SectorAt(sectors, random.Range(0.f, total));
}

int DrawLockedPart(const CarModel& car, GachaType kind, Random& random) {
    const PartSlot& slot = SlotOf(kind);
    std::vector<int> locked;
    for (const ItemSaveBase& part : car.*slot.parts) {
        if (!part.Unlock) locked.push_back(part.ID);
    }
    // A 0 stored as a sector's value makes PaidKind pay diamonds instead.
    return locked.empty() || !(car.*slot.usable) ? 0 : random.Pick(locked);
}

bool FitWonPart(CarModel& car, GachaType kind, int id) {
    const PartSlot& slot = SlotOf(kind);
    ItemSaveBase* part = FindBy(car.*slot.parts, &ItemSaveBase::ID, id);
    // The exchange tests and unlocks in one step; a part already owned leaves the fitted one as it
    // was.
    if (!part || std::exchange(part->Unlock, true)) return false;
    car.*slot.fitted = id;
    return true;
}

int FittedPart(const CarModel& car, GachaType kind) {
    return car.*SlotOf(kind).fitted;
}

bool RefitOwnedPart(CarModel& car, GachaType kind, int id) {
    const PartSlot& slot = SlotOf(kind);
    const ItemSaveBase* part = FindBy(car.*slot.parts, &ItemSaveBase::ID, id);
    if (!part || !part->Unlock) return false;
    car.*slot.fitted = id;
    return true;
}

void WheelTurn::Start(float sectorAngle) {
    // Dropping the full circles keeps the wheel where it stands: after a stop at -1890 the next
    // spin starts from -90. For a sector at 45 degrees it then runs to -(45 + 1800) = -1845.
    startAngle = std::fmod(finalAngle, 360.f);
    finalAngle = -(sectorAngle + FullCircles * 360);
    elapsed = 0;
}

void WheelTurn::Advance(float delta) {
    elapsed = std::min(elapsed + delta, Seconds);
}

// Neither speed nor acceleration jumps at either end.
float WheelTurn::angle() const {
    // A quarter of the time covers about a tenth of the way, and half the time covers half.
    const float t = elapsed / Seconds;
    return Lerp(startAngle, finalAngle, t * t * t * (t * (6 * t - 15) + 10));
}

int ShownValue(const RewardModel& sector, const GachaData& wheel) {
    return sector.value > 0 ? sector.value : wheel.rewardGemUnlockAll;
}

int SpinsPerRound(const GachaData& wheel) {
    return wheel.listTotalGacha.back().condition;
}

void CountSpin(PlayerModel& player, const GachaData& wheel) {
    // Spins past the last milestone's condition are not counted, so none carry over into the next
    // round.
    if (player.spinUsed < SpinsPerRound(wheel)) ++player.spinUsed;
}

MilestoneClaim JudgeMilestone(const TotalRewardModel& milestone, int spinUsed) {
    if (spinUsed < milestone.condition) return MilestoneClaim::TooEarly;
    return milestone.isClaimed ? MilestoneClaim::AlreadyClaimed : MilestoneClaim::Pay;
}

void ClaimMilestone(TotalRewardModel& milestone, GachaData& wheel, PlayerModel& player) {
    milestone.isClaimed = true;
    // The milestone must be an element of this list, or its claim would not count toward the
    // round's end.
    if (!std::ranges::all_of(wheel.listTotalGacha, &TotalRewardModel::isClaimed)) return;
    player.spinUsed = 0;
    wheel.ResetTotalReward();
}

bool LeadsToUpgradeLesson(const CarModel& car, int gold) {
    const UpgradeItem& power = car.listUpgrades.front();
    const int dearest = std::max(car.itemPricesList.upgradePrice, car.itemPricesList.colorPrice);
    return power.CurrentLevel < power.MaxLevel && gold >= dearest;
}

}  // namespace nm
