#pragma once

#include "engine/scene/component.h"
#include "race/rules/boosters.h"

namespace nm {

class GameRaceController;

// What the pickups do, and the nitro: from the road, from the car's own feature and from the player's stock.
class RacePickups : public Component {
public:
    explicit RacePickups(GameRaceController& race) : race(race) {}

    int goldCollected() const { return gold; }
    int diamondCollected() const { return diamonds; }
    bool isActive(ItemType booster) const { return boosters[booster].active; }
    bool isBoosting() const { return burn.isBoosting(); }
    float nitroTimeLeft() const { return burn.timeLeft(); }

    // The car's own, which are spent first, and the player's stock.
    int nitroCharges() const;
    void SpendNitroCharge();

    // Before the countdown, and at GO.
    void GrantCarCharges();
    void CheckCarSpecialFeature();
    // In each physics step while racing.
    void Step();

    // A pickup of the road, taken where it stood.
    void OnTriggerItem(ItemType type, int value, const Vec3& position);
    // Burns for as long as a charge would, without spending one.
    void StartNitro();
    void StopNitro();

private:
    // For its upgrade's time, unless given another.
    void Activate(ItemType booster, float seconds = 0);
    Sequence AwardWhenRacing(ItemType prize);
    void CountDown(ItemType booster);
    void ShowEffect(ItemType booster) const;

    void BoostFunction();
    void UseCharge();
    void Ignite(float seconds);

    GameRaceController& race;
    Boosters boosters;
    NitroBurn burn;
    int nitroCarSpecial = 0;
    int gold = 0;
    int diamonds = 0;
};

}  // namespace nm
